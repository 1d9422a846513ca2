/*
 * Checks the text XmlWriter produces by writing into a QString through a QTextStream and comparing
 * it with the full expected output. In each test the writer lives in an inner scope, so it is
 * destroyed before the stream is flushed and the text compared. The first test covers the two
 * opening lines from a data table; the others cut those lines off and look at tags, attributes,
 * indentation and escaping.
 */
#include "core/xml/io/xmlwriter.h"

#include <QTextCodec>
#include <QtTest>

class tst_XmlWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name once
    // for each row.
    void declarationAndInstruction_data();
    void declarationAndInstruction();
    void indentedTree();
    void withoutAutomaticNewLines();
    void atomAndTaggedString();
};

void tst_XmlWriter::declarationAndInstruction_data()
{
    // Column names and types must match the QFETCH calls in the test; the encoding travels as an
    // int.
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("expected");
    QTest::newRow("utf-8 with marker")
        << int(XmlWriter::Utf8) << "<?quorvel subst=\"1.0\"?>"
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n";
    // An empty instruction still takes a line of its own, hence two line ends after the
    // declaration.
    QTest::newRow("utf-16 empty") << int(XmlWriter::Utf16) << ""
                                  << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n\n";
    QTest::newRow("latin-1") << int(XmlWriter::Latin1) << "x"
                             << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\nx\n";
}

void tst_XmlWriter::declarationAndInstruction()
{
    QFETCH(int, encoding);
    QFETCH(QString, instruction);
    QFETCH(QString, expected);
    QString text;
    QTextStream stream(&text);
    {
        XmlWriter writer(&stream, encoding, nullptr, instruction);
    }
    stream.flush();
    QCOMPARE(text, expected);
}

void tst_XmlWriter::indentedTree()
{
    QString text;
    QTextStream stream(&text);
    {
        XmlWriter writer(&stream, XmlWriter::Utf8, nullptr, QString());
        writer.setAutoNewLine(true);
        writer.writeOpenTag("Root", { { "b", "2" }, { "a", "x y" } });
        writer.writeOpenTag("EUR/USD", { { "k", "v" } });
        writer.writeCloseTag("EUR/USD");
        writer.writeOpenTag("Empty", {});
        writer.writeCloseTag("Empty");
        writer.writeCloseTag("Root");
    }
    stream.flush();
    // Field 0 is the declaration and field 1 the empty instruction line, so the tree starts at
    // field 2.
    const QString body = text.section('\n', 2);
    // Attributes are expected by name, a before b, although b was passed first. The slash,
    // character 47, becomes _47_ because a tag name can't hold it.
    QCOMPARE(body,
        QString("<Root\n"
                "  a=\"x&amp;nbsp;y\"\n"
                "  b=\"2\">\n"
                "  <EUR_47_USD\n"
                "    k=\"v\">\n"
                "  </EUR_47_USD>\n"
                "  <Empty>\n"
                "  </Empty>\n"
                "</Root>\n"));
}

void tst_XmlWriter::withoutAutomaticNewLines()
{
    QString text;
    QTextStream stream(&text);
    {
        XmlWriter writer(&stream, XmlWriter::Utf8, nullptr, QString());
        writer.writeOpenTag("A", { { "x", "1" } });
        writer.writeOpenTag("B", { { "y", "2" } });
        writer.writeCloseTag("B");
        writer.writeCloseTag("A");
    }
    stream.flush();
    // Tags now run together, but each attribute still starts a new line, indented by two spaces
    // per level: two for A, four for B.
    QCOMPARE(text.section('\n', 2), QString("<A\n  x=\"1\"><B\n    y=\"2\"></B></A>"));
}

void tst_XmlWriter::atomAndTaggedString()
{
    QString text;
    QTextStream stream(&text);
    {
        XmlWriter writer(&stream, XmlWriter::Utf8, nullptr, QString());
        writer.setAutoNewLine(true);
        writer.writeAtomTag("Atom", { { "a", "1" } });
        writer.writeTaggedString("T", "x<y", {});
        writer.writeRaw("raw");
    }
    stream.flush();
    // T starts in the first column, so the atom tag must not deepen the indentation.
    QCOMPARE(text.section('\n', 2), QString("<Atom\n  a=\"1\"/>\n<T>x&lt;y</T>\nraw\n"));
}

QTEST_GUILESS_MAIN(tst_XmlWriter)
#include "tst_xmlwriter.moc"
