// The captions of the tool's own message boxes, at a few of the places that show them.
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Clients.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>

using namespace ka21test;

namespace {

class Captions : public PagesTest {
protected:
    void SetUp() override
    {
        connectNew();
        messages.answer = false; // no question goes on to the device
    }
    QTemporaryDir dir;
};

struct CaptionCase {
    const char* what;
    std::function<void()> run;
    QString entry; // as the recording sink keeps it
    QString caption;
};

} // namespace

TEST_F(Captions, EachBoxCarriesTheCaptionOfItsMessage)
{
    const std::vector<CaptionCase> cases = {
        {"deleting all clients", [this] { TKA21Clients(*context).DellAllClients(); },
         QStringLiteral("question: Изтриване на всички клиенти. Сигурни ли сте?"), QStringLiteral("Внимание!")},
        {"fiscalisation", [this] { TKA21_Fiscal(*x).btnFiscalizeClick({}); },
         QStringLiteral("question: Фискализацията е необратим процес\r\nСигурни ли сте?"),
         QStringLiteral("ВНИМАНИЕ!!!")},
        {"loading a logo",
         [this] {
             const QString file = dir.filePath(QStringLiteral("logo.bmp"));
             QImage img(384, 96, QImage::Format_RGB32);
             img.fill(qRgb(255, 255, 255));
             ASSERT_TRUE(img.save(file));
             TKA21_Logo(*x, work()).sendLogo(file);
         },
         QStringLiteral("question: Сигурни ли сте, че искате да заредите логото?"), QStringLiteral("Внимание!!!")},
        {"a message of the tool", [this] { x->showInfo(QStringLiteral("Няма данни за отчета")); },
         QStringLiteral("info: Няма данни за отчета"), QStringLiteral("Tallion")},
        {"a message of the CSV files",
         [this] {
             TKA21Clients clients(*context);
             TCrCsv::importFile(clients.table(), ka21columns::csv(ka21columns::clients()), dir.filePath(QStringLiteral("none.csv")),
                                messages, work());
         },
         QStringLiteral("info: Файлът не съществува"), QStringLiteral("Tallion")},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        messages.said.clear();
        messages.captions.clear();
        c.run();
        ASSERT_TRUE(messages.said.contains(c.entry)) << messages.said.join(u'|').toStdString();
        EXPECT_EQ(messages.captionOf(c.entry), c.caption);
        EXPECT_TRUE(messages.caption().isEmpty()); // the caption goes with its box only
    }
    EXPECT_TRUE(simulator.requests().empty());
}
