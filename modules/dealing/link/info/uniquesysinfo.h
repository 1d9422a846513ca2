#pragma once

namespace des_code {

// Fills `length` bytes of key material bound to this machine: its machine id (from
// /etc/machine-id, else /var/lib/dbus/machine-id) read as hexadecimal, repeated as needed;
// zeros when neither file gives one.
void getUniqueSysInfo(unsigned char* out, unsigned long length);

} // namespace des_code
