/*
 * Builds what the window tests run on: small model descriptions made from constant tables, and a
 * fixture that joins a device simulator, the two data modules and the main window. The constructor
 * starts the simulator on TCP; open() then creates the modules and the window, each on top of the
 * one before. The remaining helpers work the window's own widgets by key and mouse, so they need
 * open() first.
 */
#include "tests/shell/gui/WindowRig.h"

#include "core/model/TDescriptionRows.h"
#include "shell/TModelTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace wintest {

namespace {

// clang-format off
const TStatusBitRow kBits[] = {
    {.byteIndex = 0, .bitIndex = 5, .errorFor = {true, true, true, true}, .text0 = u"Общ признак за грешка"},
    {.byteIndex = 1, .bitIndex = 2, .text0 = u"Часовникът не е сверен"},
    // the longest texts of the series tables, one of them bold
    {.byteIndex = 1, .bitIndex = 6, .text0 = u"Зададени са индивидуален номер на принтера и номер на фискалната памет."},
    {.byteIndex = 3, .bitIndex = 4, .errorFor = {true, true, true, true}, .text0 = u"# Изпълнението на командата не е позволено в текущия фискален режим."},
};

const TCommandRow kCommands[] = {
    {.code = 38, .name = u"Echo", .params = {in(u"Text", ptString, 0, 30, chk("X")), out(u"Result", ptString, 0, 30, chk("-"))}},
};

const TModelRow kRows[] = {
    {dm_KL_KA19, "KA19_KL_", makeModel<WindowModel1>, use_ByRow | use_Init},
    {dm_KC49, "KC_49", makeModel<WindowModel1>, use_All},
    {dm_KB32X, "KB_32X", makeModel<WindowModel2>, use_All},
};
// clang-format on

} // namespace

std::span<const TStatusBitRow> WindowModel1::statusBits() const
{
    return kBits;
}

std::span<const TCommandRow> WindowModel1::commandRows() const
{
    return kCommands;
}

std::vector<std::span<const TModelRow>> windowFamilies()
{
    return {kRows};
}

WindowTest::WindowTest()
    : answerer_([this](const TMessageBoxRequest& r) {
          // Every box is recorded, but only a Yes/No question gets the test's answer; others get
          // their default button.
          boxes << r.text;
          return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
      })
{
    sim.setDeviceName("KC-49");
    EXPECT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
}

WindowTest::~WindowTest()
{
    // The window goes first, then the modules in reverse order of creation, because it was built
    // on references to both.
    window.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
}

void WindowTest::open()
{
    TdmOptions options;
    options.families = windowFamilies();
    options.lanCheck = [](QString&) { return true; };
    dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    sdm = std::make_unique<Tsdm>(*dm);
    window = std::make_unique<TfmMainForm>(*dm, *sdm);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTest::chooseTcp(const QString& address, const QString& port)
{
    auto* type = child<QComboBox>("cbx_CommunicationType");
    type->setCurrentIndex(1);
    auto* ip = child<QLineEdit>("ed_IPADR");
    // Typed keys are added to the text already there, so the field is emptied first.
    ip->clear();
    QTest::keyClicks(ip, address);
    auto* tcpPort = child<QLineEdit>("ed_IPPORT");
    tcpPort->clear();
    QTest::keyClicks(tcpPort, port);
}

void WindowTest::pressConnect()
{
    QTest::mouseClick(child<QPushButton>("btn_ConnectToDevice"), Qt::LeftButton);
}

} // namespace wintest
