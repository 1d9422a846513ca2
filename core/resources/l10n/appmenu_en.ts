<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message><source>Services</source><translation>Services</translation></message>
    <message><source>Hide %1</source><translation>Hide %1</translation></message>
    <message><source>Hide Others</source><translation>Hide Others</translation></message>
    <message><source>Show All</source><translation>Show All</translation></message>
    <message><source>Preferences...</source><translation>Preferences...</translation></message>
    <message><source>Quit %1</source><translation>Quit %1</translation></message>
    <message><source>About %1</source><translation>About %1</translation></message>
</context>
</TS>
