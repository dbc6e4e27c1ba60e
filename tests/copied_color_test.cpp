// A color as people copy it from code and design tools: real snippets of each source with the
// color each gives and the note that says where it came from, and the texts around colors that
// stay refused, with their reasons.
#include "color/copied_color.h"
#include "color/shown_text.h"
#include "tests/support/rgb_testing.h"

#include <QTest>

using color::Rgb;

class CopiedColorTest : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void refused_data();
    void refused();
    void aloneAsBefore_data();
    void aloneAsBefore();
};

namespace {

const Rgb kSample{26, 43, 60};

// The note quotes the text as messages do: on one line, its first 40 characters.
QString From(const char* text) {
    return QStringLiteral("Read #1A2B3C from ") +
           color::ShownText(QString::fromUtf8(text).trimmed());
}

QString Opacity(const char* percent) {
    return QStringLiteral(" — Opacity %1 % left out: the preview shows opaque colors")
        .arg(QLatin1StringView(percent));
}

} // namespace

void CopiedColorTest::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("expected");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("note");
    const auto sample = [](const char* tag, const char* text) {
        QTest::newRow(tag) << QString::fromUtf8(text) << kSample << 1.0 << From(text);
    };

    // CSS, as copied from a style sheet or the browser's inspector.
    sample("CSS: hex with its semicolon", "#1a2b3c;");
    sample("CSS: rgb() with its semicolon", "rgb(26 43 60);");
    sample("CSS: declaration", "color: #1a2b3c;");
    sample("CSS: declaration without semicolon", "background-color: rgb(26 43 60)");
    sample("CSS: !important", "color: #1a2b3c !important;");
    sample("CSS: custom property", "--brand: #1a2b3c;");
    sample("CSS: shorthand with one color", "border: 1px solid #1a2b3c;");
    sample("CSS: shadow with one color", "box-shadow: 0 0 4px rgba(26, 43, 60, 1);");
    sample("CSS: a comment after the declaration", "color: #1a2b3c; /* brand; don't use #000 */");
    sample("CSS: a whole rule", ".btn {\n  color: #1a2b3c;\n  padding: 4px 8px;\n}");
    sample("CSS: declaration in a named color's place", "  color : #1A2B3C ;\n");
    // Sass and Less.
    sample("Sass: variable", "$brand: #1a2b3c;");
    sample("Sass: !default", "$brand: #1a2b3c !default;");
    sample("Less: variable", "@brand: #1a2b3c;");
    // Markup.
    sample("HTML: style attribute", "style=\"color: #1a2b3c\"");
    sample("HTML: style with another declaration", "style=\"font-weight: bold; color: #1a2b3c\"");
    sample("SVG: fill attribute", "fill=\"#1a2b3c\"");
    sample("Android XML: attribute with a namespace", "android:textColor=\"#1a2b3c\"");
    QTest::newRow("Android XML: #AARRGGBB in an attribute, the opacity first")
        << "android:background=\"#801A2B3C\"" << kSample << 128 / 255.0
        << From("android:background=\"#801A2B3C\"") + Opacity("50.2");
    sample("Android XML: a color resource", "<color name=\"brand\">#FF1A2B3C</color>");
    QTest::newRow("Android XML: #ARGB in a style item")
        << "<item name=\"colorPrimary\">#8123</item>" << Rgb{0x11, 0x22, 0x33} << 136 / 255.0
        << "Read #112233 from <item name=\"colorPrimary\">#8123</item>" + Opacity("53.3");
    sample("SVG: an element", "<rect x=\"0\" fill=\"#1a2b3c\" />");
    sample("SVG: a gradient stop", "<stop offset=\"0.5\" stop-color=\"rgb(26 43 60)\"/>");
    // Tailwind's arbitrary values.
    sample("Tailwind: background", "bg-[#1a2b3c]");
    sample("Tailwind: underscores for blanks", "text-[rgb(26_43_60)]");
    sample("Tailwind: with a variant", "hover:bg-[#1a2b3c]");
    sample("Tailwind: in a class list", "class=\"p-4 bg-[#1a2b3c] rounded\"");
    // JSON, TOML, YAML.
    sample("JSON: key-value line", "\"primary\": \"#1a2b3c\",");
    sample("JSON: an object", "{ \"name\": \"brand\", \"value\": \"#1a2b3c\" }");
    sample("JSON: an array of one", "[\"#1a2b3c\"]");
    sample("TOML: key-value line", "primary = \"#1a2b3c\"");
    sample("YAML: key-value line", "primary: '#1a2b3c'");
    // JavaScript and TypeScript.
    sample("JS: single quotes", "'#1a2b3c'");
    sample("JS: template string", "`rgb(26 43 60)`");
    sample("JS: constant", "const brand = \"#1a2b3c\";");
    sample("JS: object member", "color: '#1a2b3c',");
    sample("TS: typed constant", "export const brand: string = '#1a2b3c';");
    QTest::newRow("JSON: rgb() with opacity in a string")
        << "\"rgb(26 43 60 / 50%)\"" << kSample << 0.5
        << From("\"rgb(26 43 60 / 50%)\"") + Opacity("50");
    // Qt and QML.
    sample("Qt: QColor", "QColor(26, 43, 60)");
    sample("Qt: QColor in a statement", "QColor brand = QColor(26, 43, 60);");
    sample("Qt: QColor::fromRgb", "QColor::fromRgb(26, 43, 60)");
    sample("Qt: QColor of a string", "QColor(\"#1a2b3c\")");
    QTest::newRow("Qt: QColor of #AARRGGBB, opacity first")
        << "QColor(\"#801a2b3c\")" << kSample << 128 / 255.0
        << From("QColor(\"#801a2b3c\")") + Opacity("50.2");
    QTest::newRow("Qt: QColor with opacity") << "QColor(26, 43, 60, 51)" << kSample << 0.2
                                             << From("QColor(26, 43, 60, 51)") + Opacity("20");
    QTest::newRow("QML: Qt.rgba, 0 to 1") << "Qt.rgba(0.1, 0.17, 0.24, 1)" << Rgb{26, 43, 61} << 1.0
                                          << "Read #1A2B3D from Qt.rgba(0.1, 0.17, 0.24, 1)";
    QTest::newRow("QML: color property") << "color: Qt.rgb(0.1, 0.3, 0.5)" << Rgb{26, 77, 128}
                                         << 1.0 << "Read #1A4D80 from color: Qt.rgb(0.1, 0.3, 0.5)";
    sample("Qt: QRgb", "0xFF1A2B3C;");
    // Android, Flutter, Compose: the opacity first.
    sample("Android: Color.rgb", "Color.rgb(26, 43, 60)");
    QTest::newRow("Android: Color.argb") << "Color.argb(128, 26, 43, 60)" << kSample << 128 / 255.0
                                         << From("Color.argb(128, 26, 43, 60)") + Opacity("50.2");
    sample("Android: Color.parseColor", "Color.parseColor(\"#FF1A2B3C\")");
    sample("Flutter: Color", "Color(0xFF1A2B3C)");
    sample("Flutter: const with new", "const brand = Color(0xFF1A2B3C);");
    QTest::newRow("Flutter: translucent") << "Color(0x801A2B3C)" << kSample << 128 / 255.0
                                          << From("Color(0x801A2B3C)") + Opacity("50.2");
    sample("Flutter: Color.fromARGB", "Color.fromARGB(255, 26, 43, 60)");
    QTest::newRow("Flutter: Color.fromRGBO")
        << "Color.fromRGBO(26, 43, 60, 0.5)" << kSample << 0.5
        << From("Color.fromRGBO(26, 43, 60, 0.5)") + Opacity("50");
    sample("Compose: val", "val Brand = Color(0xFF1A2B3C)");
    sample("Compose: whole numbers", "Color(26, 43, 60)");
    QTest::newRow("Compose: floats with f") << "Color(0.1f, 0.3f, 0.5f)" << Rgb{26, 77, 128} << 1.0
                                            << "Read #1A4D80 from Color(0.1f, 0.3f, 0.5f)";
    // Swift: SwiftUI and UIKit, 0 to 1.
    QTest::newRow("SwiftUI: Color(red:green:blue:)")
        << "Color(red: 0.1, green: 0.3, blue: 0.5)" << Rgb{26, 77, 128} << 1.0
        << "Read #1A4D80 from Color(red: 0.1, green: 0.3, blue: 0.5)";
    QTest::newRow("SwiftUI: with opacity")
        << "Color(red: 0.1, green: 0.3, blue: 0.5, opacity: 0.25)" << Rgb{26, 77, 128} << 0.25
        << "Read #1A4D80 from Color(red: 0.1, green: 0.3, blue: 0.5, o… — Opacity 25 % left "
           "out: the preview shows opaque colors";
    sample("UIKit: divided by 255",
           "let brand = UIColor(red: 26/255, green: 43/255.0, blue: 60.0 / 255, alpha: 1)");
    QTest::newRow("AppKit: NSColor")
        << "NSColor(srgbRed: 0.7, green: 0.9, blue: 0.5, alpha: 1)" << Rgb{179, 230, 128} << 1.0
        << "Read #B3E680 from NSColor(srgbRed: 0.7, green: 0.9, blue: …";
    // Java.
    sample("Java: new Color", "new Color(26, 43, 60)");
    QTest::newRow("Java: floats written whole") << "new Color(1f, 0f, 0f)" << Rgb{255, 0, 0} << 1.0
                                                << "Read #FF0000 from new Color(1f, 0f, 0f)";
    sample("Java: a field", "private static final Color BRAND = new Color(26, 43, 60);");
    // C#: .NET and Unity.
    sample(".NET: Color.FromArgb", "Color.FromArgb(255, 26, 43, 60)");
    sample(".NET: Color.FromArgb of three", "var brand = Color.FromArgb(26, 43, 60);");
    sample(".NET: Color.FromArgb of a number", "Color.FromArgb(0xFF1A2B3C)");
    sample("Unity: Color32", "new Color32(26, 43, 60, 255)");
    QTest::newRow("Unity: Color of floats")
        << "new Color(0.1f, 0.3f, 0.5f, 1f)" << Rgb{26, 77, 128} << 1.0
        << "Read #1A4D80 from new Color(0.1f, 0.3f, 0.5f, 1f)";
    // Design tools: hex fields, hex with the opacity, RGB fields.
    sample("GIMP, Inkscape: RRGGBBAA", "1a2b3cff;");
    sample("Figma: hex with opacity", "#1A2B3C 100%");
    QTest::newRow("Figma: hex without # and half opacity")
        << "1A2B3C 50%" << kSample << 0.5 << From("1A2B3C 50%") + Opacity("50");
    sample("RGB fields with commas", "26, 43, 60");
    sample("RGB fields with blanks", "26 43 60");
    sample("RGB fields in parentheses", "(26, 43, 60)");
    sample("RGB fields, tabs", "26\t43\t60");
}

void CopiedColorTest::read() {
    QFETCH(QString, text);
    QFETCH(Rgb, expected);
    QFETCH(double, alpha);
    QFETCH(QString, note);
    const color::ColorReading read = color::ReadCopiedColor(text);
    QVERIFY2(read.color.has_value(), qPrintable(read.refusal));
    QCOMPARE(*read.color, expected);
    QCOMPARE(read.alpha, alpha);
    QCOMPARE(read.note, note);
}

void CopiedColorTest::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    const QString two = QStringLiteral("This holds two colors; paste one");

    QTest::newRow("declaration with two colors") << "color: #fff #000;" << two;
    QTest::newRow("custom property with two colors") << "--brand: red blue;" << two;
    QTest::newRow("two declarations") << "color: #fff;\nbackground: #000;" << two;
    QTest::newRow("a rule with two colors") << ".a { color: red; background: blue }" << two;
    QTest::newRow("a gradient") << "background: linear-gradient(red, blue);"
                                << QStringLiteral("linear-gradient() is not a color function");
    QTest::newRow("JSON with two colors") << "{\"fg\": \"#fff\", \"bg\": \"#000\"}" << two;
    QTest::newRow("two quoted strings") << "'#fff', '#000'" << two;
    QTest::newRow("SVG with two colors") << "<rect fill=\"#fff\" stroke=\"#000\"/>" << two;
    QTest::newRow("Tailwind with two colors") << "class=\"bg-[#fff] text-[#000]\"" << two;
    QTest::newRow("declaration of a bad hex")
        << "color: #12345;" << QStringLiteral("#12345 has 5 hex digits; a color has 3, 4, 6 or 8");
    QTest::newRow("declaration of a misspelt name")
        << "color: grean;" << QStringLiteral("grean is not a color name");
    QTest::newRow("declaration without a color")
        << "margin: 0 auto;" << QStringLiteral("margin: 0 auto; holds no color");
    QTest::newRow("a value of one word that is no name")
        << QStringLiteral("c = Color,_%1(b);").arg(QChar(u'\0'))
        << QStringLiteral("Color is not a color name");
    QTest::newRow("empty declaration") << "color: ;" << QStringLiteral("color: ; holds no color");
    QTest::newRow("QColor with a channel above 255")
        << "QColor(300, 43, 60)"
        << QStringLiteral("QColor(300, 43, 60): 300 is outside the range; it takes whole numbers "
                          "from 0 to 255");
    QTest::newRow("QColor with two values")
        << "QColor(26, 43)" << QStringLiteral("QColor(26, 43): QColor() takes 3 or 4 values");
    QTest::newRow("Qt.rgba above 1")
        << "Qt.rgba(1.5, 0, 0, 1)"
        << QStringLiteral("Qt.rgba(1.5, 0, 0, 1): 1.5 is outside the range; it takes numbers "
                          "from 0 to 1");
    QTest::newRow("Color.argb with a word")
        << "Color.argb(255, r, g, b)"
        << QStringLiteral("Color.argb(255, r, g, b): r is not a number");
    QTest::newRow("QColor of a string it does not read")
        << "QColor(\"#12345\")" << QStringLiteral("#12345 is not a color QColor reads");
    QTest::newRow("RGB fields, one above 255")
        << "26, 43, 600"
        << QStringLiteral("26, 43, 600: 600 is above 255; red, green and blue are each 0 to 255");
    QTest::newRow("RGB fields, four numbers")
        << "26, 43, 60, 255"
        << QStringLiteral("26, 43, 60, 255 has 4 numbers; a color written as numbers has three, "
                          "red, green and blue, each 0 to 255");
    QTest::newRow("hex with an opacity above 100%")
        << "#1A2B3C 150%" << QStringLiteral("#1A2B3C 150%: the opacity 150% is outside 0% to 100%");
    // What has always been refused stays refused, with its own reason.
    QTest::newRow("a plain number")
        << "26"
        << QStringLiteral("A plain number is not read as a color; write DEC ( 26 ) or "
                          "#1A0000");
    QTest::newRow("DEC with three numbers")
        << "DEC ( 26, 43, 60 )"
        << QStringLiteral("DEC ( ) takes one whole number from 0 to 16777215");
    QTest::newRow("a color and a word")
        << "rgb(1, 2, 3) x" << QStringLiteral("rgb(1, 2, 3) has more after the color: x");
    QTest::newRow("an unknown function")
        << "rgbb(1, 2, 3)" << QStringLiteral("rgbb() is not a color function");
    QTest::newRow("declarations, a color at the end of the 257th")
        << QStringLiteral("x: 1;").repeated(256) + QStringLiteral("color: red")
        << QStringLiteral("%1… has too many parts to find one color in; paste the color alone")
               .arg(QStringLiteral("x: 1;").repeated(8));
    QTest::newRow("a megabyte is read as a color alone")
        << QStringLiteral("color: red;") + QString(1 << 20, u' ')
        << QStringLiteral("color is not a color name");
}

void CopiedColorTest::refused() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const color::ColorReading read = color::ReadCopiedColor(text);
    QVERIFY2(!read.color, read.color ? color::toString(*read.color) : "");
    QCOMPARE(read.refusal, reason);
}

// A color written alone reads exactly as ReadColorText reads it, with no note of where it came
// from.
void CopiedColorTest::aloneAsBefore_data() {
    QTest::addColumn<QString>("text");
    for (const char* text :
         {"#1A2B3C", "rgb(26 43 60 / 50%)", "  tomato\n", "RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )",
          "DEC ( 3943194 )", "0xFF1A2B3C", "oklch(90% 0.4 30)", "#FFFFFF #000000", "12345"}) {
        QTest::newRow(text) << QString::fromUtf8(text);
    }
}

void CopiedColorTest::aloneAsBefore() {
    QFETCH(QString, text);
    const color::ColorReading copied = color::ReadCopiedColor(text);
    const color::ColorReading alone = color::ReadColorText(text);
    QCOMPARE(copied.color, alone.color);
    QCOMPARE(copied.note, alone.note);
    QCOMPARE(copied.refusal, alone.refusal);
    QCOMPARE(copied.alpha, alone.alpha);
}

QTEST_APPLESS_MAIN(CopiedColorTest)
#include "copied_color_test.moc"
