// The item and client CSV files: every layout exported and read back to the same
// rows (quotes and ";" in texts, Cyrillic in code page 1251 and in UTF-8 or UTF-16
// with a byte-order mark), defaults and cleaning of blank and decimal-comma values,
// a bad line named by its number with the others kept, the row limit, and the
// export choices and file-name checks of the buttons.
#include "support/TSingleByteCodePage.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/tools/cash_register/rig/CrRig.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/ka21/TKA21Clients.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Items.h"
#include "tools/cash_register/kb32/TKB32Columns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace crtest;

namespace {

// The X-series tool's tables as its pages keep them, for the layouts' round trips.
std::vector<TFieldDef> kb32ItemFields()
{
    return kb32columns::fields(kb32columns::items());
}

std::vector<TFieldDef> kb32ClientFields()
{
    return kb32columns::fields(kb32columns::clients());
}

// Fields that are not named keep what newRecord put there, so the tests can rely on the table's
// defaults for them.
void addRow(TRecordTable& t, const std::vector<std::pair<QString, QString>>& values)
{
    TRecordTable::Record r = t.newRecord();
    for (const auto& [field, text] : values)
        t.setText(r, field, text);
    t.append(r);
}

// The rows as the files write them (an empty text and no text alike).
std::vector<QStringList> records(const TRecordTable& t)
{
    // Works on the displayed text and not the stored values, so two tables are equal here when
    // their files would be.
    std::vector<QStringList> out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList row;
        for (int f = 0; f < t.columnCount(); ++f)
            row << t.text(r, f);
        out.push_back(row);
    }
    return out;
}

// exportLines takes the row indexes to write, so exporting a whole table needs this list of 0 to
// rowCount - 1.
std::vector<int> allRows(const TRecordTable& t)
{
    std::vector<int> rows;
    for (int r = 0; r < t.rowCount(); ++r)
        rows.push_back(r);
    return rows;
}

// Gives a test its own temporary directory, removed with the fixture, and one TLongWork that its
// imports share. The helpers go through real files, so encoding and line ends are tested along
// with the parsing.
class CsvTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        // ASSERT_TRUE leaves just this helper when the file cannot be opened; the calling test
        // goes on and fails at its import. The QFile destructor closes the file, so the bytes are
        // on disk when the helper returns.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Exports all rows of one table to a file and imports that file into the other, with the same
    // layout both ways. NumberedClients makes the import give out its own client numbers, so an ID
    // column does not survive the trip.
    TCsvImportResult roundTrip(TRecordTable& from, TRecordTable& to, std::span<const TCsvColumn> layout,
                               TCsvRows rows = TCsvRows::AsFiled)
    {
        TCrCsv::save(file("round.csv"), TCrCsv::exportLines(from, layout, allRows(from)));
        return TCrCsv::importLines(to, layout, TCrCsv::load(file("round.csv")), work, rows);
    }

    QTemporaryDir dir;
    TLongWork work;
};

} // namespace

TEST_F(CsvTest, TheComma_FramedItemsFileRoundTrips)
{
    TRecordTable t(TKA21Items::fields(), TKA21Items::kRowLimit);
    // Sets three fields and leaves the rest alone, so the exported line below also shows the
    // defaults.
    addRow(t, {{"PLU", "5"}, {"Name", QStringLiteral("Хляб \"Добруджа\"")}, {"Price", "1.5"}});
    // Moves the fields away from their defaults, since a column that was lost on the way would
    // otherwise come back looking right.
    addRow(t, {{"PLU", "999999999999999"}, {"Name", "Salt"}, {"VAT", "8"}, {"Stock", "9"}, {"Departament", "9"},
               {"TypePrice", "2"}, {"Price", "12345.67"}, {"Turnover", "0.1"}, {"SoldQty", "2.125"},
               {"Barcode", "0123 456,7"}});
    const QStringList lines = TCrCsv::exportLines(t, ka21columns::csv(ka21columns::items()), allRows(t));
    EXPECT_EQ(lines[0], QStringLiteral("\"ПЛУ\";\"Име на артикул\";\"Дан. група\";\"Ст. група\";\"Департамент\";\"Тип цена\";"
                                       "\"Цена\";\"Оборот\";\"Прод. к-во\";\"Баркод\";"));
    // A quote inside a text is doubled and the text is then framed, so the name ends in three
    // quotes: two for its own and one for the frame. Money has two decimals (1.5 becomes 1.50) and
    // the sold quantity three.
    EXPECT_EQ(lines[1], QStringLiteral("\"5\";\"Хляб \"\"Добруджа\"\"\";\"1\";\"1\";\"0\";\"0\";\"1.50\";\"0.00\";\"0.000\";\"\";"));

    TCrCsv::save(file("items.csv"), lines);
    QFile saved(file("items.csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Looks at the raw bytes, because reading through TCrCsv::load would hide which code page and
    // line ends were written.
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains(cp1251(QStringLiteral("Хляб"))));
    EXPECT_TRUE(bytes.endsWith(";\r\n"));

    TRecordTable back(TKA21Items::fields(), TKA21Items::kRowLimit);
    const TCsvImportResult r = TCrCsv::importLines(back, ka21columns::csv(ka21columns::items()), TCrCsv::load(file("items.csv")), work);
    EXPECT_EQ(r.imported, 2);
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_EQ(records(back), records(t));
    EXPECT_EQ(back.text(1, "Barcode"), "0123 456,7"); // a barcode is a text: no comma to point, no blank removed
}

TEST_F(CsvTest, TheClientFilesRoundTripWithSeparatorsAndQuotesInTexts)
{
    TRecordTable t(TKA21Clients::fields(), TKA21Clients::kRowLimit);
    // The EIK starts with 0 and must come back as text with that zero. A second address that is
    // nothing but ";" would split into two empty fields if the quotes were ignored.
    addRow(t, {{"EIK", "0175074752"}, {"EIK_Type", "0"}, {"Receiver", QStringLiteral("Иван; \"Иванов\"")},
               {"Client", "A;B \"C\" D"}, {"TaxNO", "BG 175,074752"}, {"Address1", QStringLiteral("ул. \"Роза\" 5")},
               {"Address2", ";"}});
    // A name of one quote is the shortest hard case: doubled and framed, it is four quotes in the
    // file.
    addRow(t, {{"EIK", "7501010010"}, {"EIK_Type", "1"}, {"Client", "\""}});
    TRecordTable back(TKA21Clients::fields(), TKA21Clients::kRowLimit);
    EXPECT_EQ(roundTrip(t, back, ka21columns::csv(ka21columns::clients())).imported, 2);
    EXPECT_EQ(records(back), records(t));

    TRecordTable x(kb32ClientFields(), 100000);
    // The IDs 7 and 3 are neither consecutive nor ascending, so the 1 and 2 expected after the
    // import cannot be the filed numbers. For that reason the rows are not compared as a whole
    // here.
    addRow(x, {{"ID", "7"}, {"EIK", "175074752"}, {"Client", QStringLiteral("Фирма; \"Зора\"")}, {"TaxNO", "BG175074752"}});
    addRow(x, {{"ID", "3"}, {"EIK", "7501010010"}, {"EIK_Type", "1"}});
    TRecordTable xBack(kb32ClientFields(), 100000);
    EXPECT_EQ(roundTrip(x, xBack, kb32columns::clientsCsv(), TCsvRows::NumberedClients).imported, 2);
    EXPECT_EQ(xBack.text(0, "Client"), QStringLiteral("Фирма; \"Зора\""));
    EXPECT_EQ(xBack.value(0, "ID").toLongLong(), 1); // numbered in file order
    EXPECT_EQ(xBack.value(1, "ID").toLongLong(), 2);
    EXPECT_EQ(xBack.text(1, "EIK"), "7501010010");
}

TEST_F(CsvTest, TheX_SeriesItemsFileRoundTrips)
{
    TRecordTable t(kb32ItemFields(), 100000);
    // Barcode1 and Barcode4 are filled and the two between them are not, so an empty column that
    // was dropped would move the last barcode.
    addRow(t, {{"PLU", "100000"}, {"Name", QStringLiteral("Кафе \"Лукс\"; 200г")}, {"VAT", "1"}, {"Dept", "12"}, {"SoldQty", "0"}, {"StockQty", "3.5"},
               {"Barcode1", "380 0001"}, {"Barcode4", "4"}, {"mUnit", "20"}});
    TRecordTable back(kb32ItemFields(), 100000);
    EXPECT_EQ(roundTrip(t, back, kb32columns::itemsCsv()).imported, 1);
    EXPECT_EQ(records(back), records(t));
    // One of the 15 semicolons belongs to the name, which leaves 14 as separators. A plain count
    // cannot tell them apart, so changing the name can change this number.
    EXPECT_EQ(TCrCsv::exportLines(t, kb32columns::itemsCsv(), {0}).value(0).count(u';'), 15);
}

TEST_F(CsvTest, EncodingsByTheByteOrderMark)
{
    const QString text = QStringLiteral("\"ПЛУ\";\"Име\"\r\n\"7\";\"Мляко\";\r\n");
    write("utf8.csv", "\xEF\xBB\xBF" + text.toUtf8());
    QByteArray utf16("\xFF\xFE");
    // Writes UTF-16 with the low byte first, to match the mark FF FE: "М" is U+041C and goes out
    // as 1C 04.
    for (QChar c : text) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    write("utf16.csv", utf16);
    // Has no mark, and its bytes are not valid UTF-8: "ПЛ" is CF CB, and CB cannot follow CF
    // there. That is what separates it from the next file, which has no mark either.
    write("ansi.csv", cp1251(text));
    write("utf8-no-mark.csv", text.toUtf8()); // valid UTF-8 with multi-byte letters: read as UTF-8
    for (const char* name : {"utf8.csv", "utf16.csv", "ansi.csv", "utf8-no-mark.csv"}) {
        TRecordTable t(TKA21Items::fields(), TKA21Items::kRowLimit);
        const TCsvImportResult r = TCrCsv::importLines(t, ka21columns::csv(ka21columns::items()), TCrCsv::load(file(name)), work);
        ASSERT_EQ(r.imported, 1) << name;
        EXPECT_EQ(t.text(0, "Name"), QStringLiteral("Мляко")) << name;
    }
}

// The import's gauge counts the file's lines: the header, then one step per row.
TEST_F(CsvTest, TheImportGaugeCountsTheFilesLines)
{
    const QStringList lines{QStringLiteral("\"ПЛУ\";\"Име\""), QStringLiteral("1;a;"), QStringLiteral("2;b;"), QString()};
    TRecordTable t(TKA21Items::fields(), TKA21Items::kRowLimit);
    QList<int> totals;
    // Connected before the import, since the steps are reported while importLines runs. Only the
    // total is kept; the number of steps done is checked through work.done().
    QObject::connect(&work, &TLongWork::progress, [&](int, int total) { totals << total; });
    TCrCsv::importLines(t, ka21columns::csv(ka21columns::items()), lines, work);
    EXPECT_EQ(t.rowCount(), 2);
    ASSERT_FALSE(totals.isEmpty());
    // The four entries are the header, two rows and a blank last line. The blank one makes no row
    // but still counts, so the gauge reaches its end: 4 of 4.
    EXPECT_EQ(totals.last(), 4);
    EXPECT_EQ(work.done(), 4);
}

TEST_F(CsvTest, CleaningDefaultsAndABadLineInTheMiddle)
{
    const QStringList lines{
        QStringLiteral("header"),
        QStringLiteral("\"1\";\"Bread\";;;;"), // only a number and a name: the defaults
        QStringLiteral("2;Milk;x;;;;1,25;0;0;;"), // a refused tax group becomes 1, a decimal comma a point
        QString(), // blank lines are skipped, never the end
        QStringLiteral("3;Bad;1;77;0;0;1;0;0;;"), // a stock group the table refuses
        QStringLiteral(" "),
        QStringLiteral("4;Tea; 2 ;;;;\"3,5\";;;\"12 34\";"),
        QStringLiteral("5;A;B;1"), // a line with ";" in a name shifts nothing: "B" is the tax group, refused to 1
        QStringLiteral("6;\"Semi;colon\";1;1;0;0;1;0;0;;"), // the device's rows cannot take a ";" in a name
    };
    TRecordTable t(TKA21Items::fields(), TKA21Items::kRowLimit);
    const TCsvImportResult r = TCrCsv::importLines(t, ka21columns::csv(ka21columns::items()), lines, work);
    // Bread, Milk, Tea and item 5 are kept. A wrong tax group is replaced by 1, but a wrong stock
    // group refuses the line, so the two kinds of bad value must not be handled alike.
    EXPECT_EQ(r.imported, 4);
    ASSERT_EQ(r.errors.size(), 2);
    EXPECT_TRUE(r.errors[0].startsWith(QStringLiteral("Ред 5: "))) << r.errors[0].toStdString();
    EXPECT_TRUE(r.errors[0].contains(QStringLiteral("Ст. група")));
    EXPECT_TRUE(r.errors[1].startsWith(QStringLiteral("Ред 9: ")));
    EXPECT_TRUE(r.errors[1].contains(QStringLiteral("\";\"")));

    EXPECT_EQ(t.text(0, "VAT"), "1");
    EXPECT_EQ(t.text(0, "Stock"), "1");
    EXPECT_EQ(t.text(0, "Price"), "0.00");
    EXPECT_EQ(t.text(0, "Barcode"), "");
    EXPECT_EQ(t.text(1, "VAT"), "1");
    EXPECT_EQ(t.text(1, "Price"), "1.25");
    EXPECT_EQ(t.text(2, "PLU"), "4");
    EXPECT_EQ(t.text(2, "VAT"), "2"); // a blank removed (the first), then trimmed as a number
    EXPECT_EQ(t.text(2, "Price"), "3.50");
    EXPECT_EQ(t.text(2, "Barcode"), "12 34");
    EXPECT_EQ(t.text(3, "PLU"), "5");

    TRecordTable headerOnly(TKA21Items::fields(), TKA21Items::kRowLimit);
    // Puts a row in first, so the count of 0 below shows that an import replaces the table's
    // contents even when the file has no rows to offer.
    addRow(headerOnly, {{"PLU", "1"}});
    EXPECT_EQ(TCrCsv::importLines(headerOnly, ka21columns::csv(ka21columns::items()), {QStringLiteral("h")}, work).imported, 0);
    EXPECT_EQ(headerOnly.rowCount(), 0);
}

// An amount too large for a money or quantity column refuses its line, in every column
// of both items layouts; the lines around it are kept and nothing reads "inf".
TEST_F(CsvTest, AnAmountPastTheColumnsRangeRefusesItsLine)
{
    struct Case {
        std::span<const TCsvColumn> layout;
        std::vector<TFieldDef> fields;
        const char* line; // %1 the number, %2 on the money and quantity columns
        // How many amount columns the layout has. It must equal the number of markers after %1 in
        // the line, or some stay unfilled.
        std::size_t amounts;
    };
    const Case cases[] = {
        {ka21columns::csv(ka21columns::items()), TKA21Items::fields(), "%1;Item;1;1;0;0;%2;%3;%4;;", 3},
        {kb32columns::itemsCsv(), kb32ItemFields(), "%1;Item;1;1;1;0;%2;%3;%4;%5;;;;;1", 4},
    };
    for (const Case& c : cases) {
        // Covers both signs, the exponent form and a plain number. 922337203685478 is just one
        // more than the amount item 9 carries below, so the limit is tested from both sides.
        for (const char* amount : {"2e305", "-1.7e308", "1e16", "922337203685478"}) {
            SCOPED_TRACE(amount);
            // Item `plu` with `value` in the column `k` of the amounts, 1.5 in the others.
            auto line = [&c](std::size_t plu, std::size_t k, const QString& value) {
                // QString::arg fills the lowest marker still present. The item number must go in
                // first to take %1; the amounts then take %2, %3 and so on in column order.
                QString text = QString::fromLatin1(c.line).arg(plu);
                for (std::size_t j = 0; j < c.amounts; ++j)
                    text = text.arg(j == k ? value : QStringLiteral("1.5"));
                return text;
            };
            QStringList lines{QStringLiteral("h")};
            for (std::size_t k = 0; k < c.amounts; ++k)
                lines << line(k + 1, k, QString::fromLatin1(amount));
            lines << line(9, 0, QStringLiteral("922337203685477"));
            TRecordTable t(c.fields, 100);
            const TCsvImportResult r = TCrCsv::importLines(t, c.layout, lines, work);
            ASSERT_EQ(r.errors.size(), qsizetype(c.amounts)) << r.errors.join(u'\n').toStdString();
            for (std::size_t k = 0; k < c.amounts; ++k) {
                EXPECT_TRUE(r.errors[qsizetype(k)].startsWith(QStringLiteral("Ред %1: ").arg(k + 2)));
                EXPECT_TRUE(r.errors[qsizetype(k)].contains(QStringLiteral("извън обхвата")));
            }
            ASSERT_EQ(t.rowCount(), 1); // the largest amount the column holds is kept
            EXPECT_EQ(t.text(0, "Price"), "922337203685477.00");
            const QString exported = TCrCsv::exportLines(t, c.layout, allRows(t)).join(u'\n');
            EXPECT_FALSE(exported.contains(QStringLiteral("inf"))) << exported.toStdString();
        }
    }
}

TEST_F(CsvTest, ALongFileStopsAtTheLimit)
{
    QStringList lines{QStringLiteral("h")};
    // 500 lines more than the table takes. Reaching the limit is reported in `stopped`, and the
    // rows up to it stay.
    for (int i = 1; i <= 3000; ++i)
        lines << QStringLiteral("%1;Item;1;1;0;0;1.00;0;0;;").arg(i);
    TRecordTable t(TKA21Items::fields(), TKA21Items::kRowLimit);
    const TCsvImportResult r = TCrCsv::importLines(t, ka21columns::csv(ka21columns::items()), lines, work);
    EXPECT_EQ(t.rowCount(), 2500);
    EXPECT_EQ(r.stopped, QStringLiteral("Таблицата може да съдържа най-много 2500 реда."));
}

TEST_F(CsvTest, ForeignClientLists)
{
    TRecordTable t(kb32ClientFields(), 100000);
    // 50 characters do not fit the first address field: 36 go there and the other 14 to the
    // second, so nothing is lost.
    const QString longAddress = QString(50, u'а');
    const QStringList layout1{QStringLiteral("VAT_No;Name;Address"), QStringLiteral("BG175074752;Firma;") + longAddress,
                              QStringLiteral("BG175074753;Bad;x"), QStringLiteral("7501010010;Ivan;Sofia"),
                              QStringLiteral("1;Short;x")};
    // Two of the four rows are taken. BG175074753 differs from the accepted number in its last
    // digit alone, so the length is not all that counts, and "1" is no client number at all.
    EXPECT_EQ(TCrCsv::importLines(t, kb32columns::clientsCsv(), layout1, work, TCsvRows::NumberedClients).imported, 2);
    // One number fills three fields: the digits without BG become the EIK, the whole becomes the
    // tax number, and the kind is 0. The ten-digit number in the next row gets kind 1.
    EXPECT_EQ(t.text(0, "EIK"), "175074752");
    EXPECT_EQ(t.text(0, "TaxNO"), "BG175074752");
    EXPECT_EQ(t.text(0, "EIK_Type"), "0");
    EXPECT_EQ(t.text(0, "Address1").size(), 36);
    EXPECT_EQ(t.text(0, "Address2").size(), 14);
    EXPECT_EQ(t.text(1, "EIK_Type"), "1");

    const QStringList layout2{QStringLiteral("Номер;ЕИК1;Получател;Клиент;ЗДДС;Адрес 1"),
                              QStringLiteral("1;BG175074752; Петър ;Firma;BG175074752;Sofia"),
                              QStringLiteral("2;000000000;R;C;BG000000000;A")};
    // The number made of zeros is left out, and the blanks around the receiver are removed. The
    // rows of the previous list are gone, as row 0 is now this file's client.
    EXPECT_EQ(TCrCsv::importLines(t, kb32columns::clientsCsv(), layout2, work, TCsvRows::NumberedClients).imported, 1);
    EXPECT_EQ(t.text(0, "Receiver"), QStringLiteral("Петър"));
    EXPECT_EQ(t.text(0, "TaxNO"), "BG175074752");
}

TEST_F(CsvTest, TheButtonsChoiceOfRowsAndTheFileName)
{
    KnownFoldersInTemp folders;
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    Tdm dm(std::move(options));
    RecordingMessages messages;
    TKA21Context context(dm, messages);
    TKA21Items items(context);
    // Neither ascending nor descending, so table order, number order and selection order give
    // different files below.
    for (const char* plu : {"50", "3", "150000", "70"})
        addRow(items.table(), {{"PLU", plu}, {"Name", "x"}});
    // Reads the file again on each call and returns the first field of the lines after the header,
    // so it shows what is on disk and not what the table holds.
    auto exportedPlus = [&] {
        QStringList plus;
        const QStringList lines = TCrCsv::load(file("e.csv"));
        for (qsizetype i = 1; i < lines.size(); ++i)
            plus << TCrCsv::splitLine(lines[i]).value(0);
        return plus;
    };

    using C = TKA21Items::ExportChoice;
    ASSERT_TRUE(items.CreateCSV(file("e.csv"), C::All, 0, 0, {}));
    EXPECT_EQ(exportedPlus(), (QStringList{"50", "3", "150000", "70"})); // every row, 150000 too
    EXPECT_EQ(messages.said.back(), QStringLiteral("info: Успешен експорт към\r\n") + file("e.csv"));
    // The bounds are given the wrong way round and mean 1 to 60. Items 3 and 50 fall inside and
    // come out in order of number, not in table order.
    ASSERT_TRUE(items.CreateCSV(file("e.csv"), C::Range, 60, 1, {}));
    EXPECT_EQ(exportedPlus(), (QStringList{"3", "50"})); // bounds that are no rows, by number
    // Selected rows are written in the order they are listed: row 3 is item 70 and row 0 is item
    // 50.
    ASSERT_TRUE(items.CreateCSV(file("e.csv"), C::Selected, 0, 0, {3, 0}));
    EXPECT_EQ(exportedPlus(), (QStringList{"70", "50"}));

    messages.said.clear();
    // Nothing lies between 4 and 40: item 3 is below and 50 above. The emptiness is found before
    // the file is opened for writing, so the earlier export survives.
    EXPECT_FALSE(items.CreateCSV(file("e.csv"), C::Range, 4, 40, {}));
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("info: Няма редове за експорт: файлът не е записан.")});
    EXPECT_EQ(exportedPlus(), (QStringList{"70", "50"})); // the file is untouched

    messages.said.clear();
    // The name is an extension with nothing before it, so it is refused and no such file appears.
    EXPECT_FALSE(items.CreateCSV(file(".csv"), C::All, 0, 0, {}));
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("info: Грешно име на файл")});
    EXPECT_FALSE(QFile::exists(file(".csv")));

    messages.said.clear();
    // The missing file is noticed before the table is cleared; otherwise the four items would be
    // lost.
    items.importFromCsv(file("none.csv"));
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("info: Файлът не съществува")});
    EXPECT_EQ(items.table().rowCount(), 4);

    // an import that leaves a line out says which
    write("bad.csv", "h\r\n1;a;1;1;0;0;0;0;0;;\r\n2;b;1;55;0;0;0;0;0;;\r\n3;c;;;;;;;;;\r\n");
    messages.said.clear();
    items.importFromCsv(file("bad.csv"));
    EXPECT_EQ(items.table().rowCount(), 2);
    ASSERT_EQ(messages.said.size(), 1);
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("alert: Редове, които не бяха внесени:\r\nРед 3: ")));
    // The working flag must be down again after an import with refused lines as well.
    EXPECT_FALSE(context.state.Working);

    TKA21Clients clients(context);
    // An items row refuses ";" in its name, but a client's name may hold one, so it has to pass
    // through the page's own export and import.
    addRow(clients.table(), {{"EIK", "175074752"}, {"Client", "a;b"}});
    ASSERT_TRUE(clients.CreateCSV_clients(file("c.csv")));
    clients.table().clear();
    clients.importFromCsv_clients(file("c.csv"));
    EXPECT_EQ(clients.table().text(0, "Client"), "a;b");
}
