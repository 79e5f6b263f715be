// The tools' kit below their forms: decimal reading of typed amounts, the field check
// of a write, the long work's stop and pump, and the operation runner.
#include "support/MessageBoxes.h"
#include "tools/common/TLongWork.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"
#include "tools/common/TToolRunner.h"
#include "tools/common/TToolSession.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

struct DecimalCase {
    const char* text;
    bool valid;
    const char* two; // format(2) when valid
};

void expectParsed(std::span<const DecimalCase> cases)
{
    for (const DecimalCase& c : cases) {
        const auto v = TToolDecimal::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(bool(v), c.valid) << c.text;
        if (v && c.valid) {
            EXPECT_EQ(v->format(2), QString::fromUtf8(c.two)) << c.text;
        }
    }
}

TEST(ToolDecimal, ReadsWhatATechnicianTypes)
{
    const DecimalCase cases[] = {
        {"20,5", true, "20.50"},   {"20.5", true, "20.50"},  {"5", true, "5.00"},
        {" 12 ", true, "12.00"},   {"-3,25", true, "-3.25"}, {"+1", true, "1.00"},
        {"0.999", true, "0.99"},   {".5", true, "0.50"},     {"5.", true, "5.00"},
        {"0001.10", true, "1.10"}, {"1,000.5", false, ""},   {"1.000,5", false, ""},
        {"1 000", false, ""},      {"12a", false, ""},       {"inf", false, ""},
        {"1e3", false, ""},        {"", false, ""},          {"-", false, ""},
        {",", false, ""},          {"\t12", true, "12.00"},  {"1234567890123456", false, ""},
    };
    expectParsed(cases);
}

// Zeros at the end of the decimals change nothing of the value and take none of the
// 15 digits; every other digit, a zero between digits or of the whole part, takes one.
TEST(ToolDecimal, TrailingZerosNeedNoRoom)
{
    const DecimalCase cases[] = {
        {"5.50000000000000", true, "5.50"},            {"5.500000000000000", true, "5.50"},
        {"-7,2500000000000000000", true, "-7.25"},     {"0.0000000000000000", true, "0.00"},
        {"123456789012345.0", true, "123456789012345.00"}, {"123456789012345,000000", true, "123456789012345.00"},
        {"0.000000000000001", true, "0.00"},           {"0.0000000000000001", false, ""},
        {"5.5000000000000001", false, ""},             {"123456789012345.01", false, ""},
        {"100000000000000", true, "100000000000000.00"}, {"1000000000000000", false, ""},
        {"1000000000000000.0", false, ""},
    };
    expectParsed(cases);
    const auto least = TToolDecimal::parse(QStringLiteral("0.000000000000001"));
    const auto withZeros = TToolDecimal::parse(QStringLiteral("0.0000000000000010000"));
    ASSERT_TRUE(least && withZeros);
    EXPECT_EQ(least->compare(*withZeros), 0);
}

TEST(ToolDecimal, ComparesLimitsOnTheExactValue)
{
    EXPECT_THROW(TToolDecimal::readAbove(QStringLiteral("Курс"), QStringLiteral("0.00001"), QStringLiteral("0.00001")),
                 TToolError);
    EXPECT_NO_THROW(TToolDecimal::readAbove(QStringLiteral("Курс"), QStringLiteral("0,000011"), QStringLiteral("0.00001")));
    EXPECT_THROW(TToolDecimal::readInRange(QStringLiteral("Ставка"), QStringLiteral("100.01"), QStringLiteral("0"),
                                           QStringLiteral("100")),
                 TToolError);
    EXPECT_NO_THROW(TToolDecimal::readInRange(QStringLiteral("Ставка"), QStringLiteral("100,00"), QStringLiteral("0"),
                                              QStringLiteral("100")));
    EXPECT_EQ(TToolDecimal::parse(QStringLiteral("0.10"))->compare(*TToolDecimal::parse(QStringLiteral(".1"))), 0);
    EXPECT_EQ(TToolDecimal::parse(QStringLiteral("-2"))->compare(*TToolDecimal::parse(QStringLiteral("1"))), -1);
}

// A typed amount: the field's decimals at most, within its range. Zeros after the
// decimals that matter need no room: the value is given with the field's decimals.
TEST(ToolDecimal, AnAmountKeepsToItsFieldsDecimalsAndRange)
{
    struct Case {
        const char* text;
        int decimals; // the field's
        const char* given; // the value with its decimals; none when refused
        const char* said; // a part of the refusal
    };
    const Case cases[] = {
        {"4,50", 3, "4.50", nullptr},
        {"-0.125", 3, "-0.125", nullptr},
        {"99.999", 3, "99.999", nullptr},
        {"1,0000", 3, "1.000", nullptr},
        {"5.500", 2, "5.50", nullptr},
        {"5,5000", 2, "5.50", nullptr},
        {"20.00", 2, "20.00", nullptr},
        {"1.955830", 5, "1.95583", nullptr},
        {"7.000", 0, "7", nullptr},
        {"5.500000000000000", 2, "5.50", nullptr}, // trailing zeros take none of the 15 digits
        {"99.99900000000000000", 3, "99.999", nullptr},
        {"1.0001", 3, nullptr, "приема до 3 знака след десетичния знак"},
        {"5.505", 2, nullptr, "приема до 2 знака след десетичния знак"},
        {"1.9558301", 5, nullptr, "приема до 5 знака след десетичния знак"},
        {"150.5555", 3, nullptr, "приема до 3 знака"}, // the decimals are looked at before the range
        {"100", 3, nullptr, "извън границите"},
        {"100.000", 2, nullptr, "извън границите"},
        {"1e3", 3, nullptr, "не е число"},
        {"", 2, nullptr, "не е число"},
    };
    for (const Case& c : cases) {
        try {
            const TToolDecimal v = TToolDecimal::readAmount(QStringLiteral("К-во"), QString::fromUtf8(c.text), c.decimals,
                                                            QStringLiteral("-99.999"), QStringLiteral("99.999"));
            ASSERT_NE(c.given, nullptr) << c.text;
            EXPECT_EQ(v.format(v.decimals()), QString::fromUtf8(c.given)) << c.text;
        } catch (const TToolError& e) {
            ASSERT_NE(c.said, nullptr) << c.text << ": " << e.text().toStdString();
            EXPECT_EQ(c.given, nullptr) << c.text;
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.said))) << e.text().toStdString();
        }
    }
}

TEST(ToolDecimal, ARefusalNamesTheFieldInBulgarian)
{
    try {
        TToolDecimal::read(QStringLiteral("Сума"), QStringLiteral("1,000.5"));
        FAIL();
    } catch (const TToolError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("\"Сума\""))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("не е число")));
    }
    EXPECT_EQ(TToolDecimal::parse(QStringLiteral("12.345"))->scaled(2), 1234);
    EXPECT_EQ(TToolDecimal::parse(QStringLiteral("-0.5"))->format(0), QStringLiteral("0"));
}

TEST(ToolFields, RefusesWhatWouldNotReachTheDeviceAsTyped)
{
    struct Case {
        QString value;
        int maxLength;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("Касиер 1"), 0, false},  {QStringLiteral("a;b"), 0, true},
        {QStringLiteral("a\tb"), 0, true},       {QStringLiteral("a\nb"), 0, true},
        {QStringLiteral("смях ☺"), 0, true},     {QStringLiteral("中"), 0, true},
        {QStringLiteral("€ и №"), 0, false},     {QStringLiteral("12345"), 4, true},
        {QStringLiteral("1234"), 4, false},      {QString(QChar(0x7F)), 0, true},
        {QStringLiteral("😀"), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!toolFieldRefusal({QStringLiteral("Име"), c.value, c.maxLength, 0}, QStringLiteral(";\t")).isEmpty(),
                  c.refused)
            << c.value.toStdString();
}

TEST(ToolFields, TheFirstRefusalNamesFieldAndRow)
{
    const std::vector<TToolField> lines = {
        {QStringLiteral("Клише"), QStringLiteral("ред едно"), 64, 1},
        {QStringLiteral("Клише"), QStringLiteral("ред две"), 64, 2},
        {QStringLiteral("Клише"), QStringLiteral("ред\tтри"), 64, 3},
    };
    const QString refusal = toolFieldsRefusal(lines, QStringLiteral("\t"));
    EXPECT_TRUE(refusal.contains(QStringLiteral("\"Клише\" (ред 3)"))) << refusal.toStdString();
    EXPECT_TRUE(toolFieldsRefusal(std::span(lines).first(2), QStringLiteral("\t")).isEmpty());
}

class RecordingSink : public TToolMessages {
public:
    QStringList plain;
    void plainMessage(const QString& t) override { plain << t; }
};

TEST(ToolReply, TheFieldsAreTheAnswerSplitAtItsSeparator)
{
    struct Case {
        const char* answer;
        char separator;
        QStringList fields;
    };
    const Case cases[] = {
        {"", ',', {}},
        {"P", ',', {"P"}},
        {"P,1,,abc", ',', {"P", "1", "", "abc"}},
        {",", ',', {"", ""}},
        {"0\tИме\t", '\t', {"0", "Име", ""}},
        {"a,b", ';', {"a,b"}},
    };
    for (const Case& c : cases) {
        TToolReply reply;
        reply.setAnswer(QString::fromUtf8(c.answer), QLatin1Char(c.separator));
        const TToolReply copy = reply; // a copy made before the first look splits alike
        EXPECT_EQ(reply.fields(), c.fields) << c.answer;
        EXPECT_EQ(copy.fields(), c.fields) << c.answer;
        EXPECT_EQ(reply.fields(), TToolSession::split(reply.answer, QLatin1Char(c.separator))) << c.answer;
        EXPECT_EQ(reply.field(1), c.fields.value(1)) << c.answer;
        EXPECT_EQ(reply.field(9), QString()) << c.answer;
    }
    TToolReply reply;
    reply.setAnswer(QStringLiteral("1,2;3"), QLatin1Char(','));
    reply.setFields({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(reply.field(2), QStringLiteral("3"));
    reply.setAnswer(QStringLiteral("x,y"), QLatin1Char(','));
    EXPECT_EQ(reply.fields(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    reply.setAnswer(QString(), QChar());
    EXPECT_TRUE(reply.fields().isEmpty());
}

TEST(ToolRunner, OneOperationAtATimeWithControlsOffUntilItEnds)
{
    RecordingSink sink;
    TToolRunner runner(sink);
    QStringList seen;
    runner.controlsSwitched = [&](bool on) { seen << (on ? QStringLiteral("on") : QStringLiteral("off")); };
    bool secondRan = false;
    const bool first = runner.run(QStringLiteral("first"), [&] {
        EXPECT_TRUE(runner.busy());
        EXPECT_FALSE(runner.run(QStringLiteral("second"), [&] { secondRan = true; }));
        EXPECT_EQ(seen, QStringList{QStringLiteral("off")}); // a refused run switches nothing
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("off"), QStringLiteral("on")}));
    EXPECT_FALSE(runner.busy());
}

TEST(ToolRunner, NoOperationStartsWhileTheWindowUsesTheDeviceAndAnOperationHoldsItForTheTool)
{
    RecordingSink sink;
    TToolRunner runner(sink);
    TDeviceUse use;
    runner.set_DeviceUse(&use);
    QStringList seen;
    runner.controlsSwitched = [&](bool on) { seen << (on ? QStringLiteral("on") : QStringLiteral("off")); };
    {
        const TDeviceUse::THold window(&use, TDeviceUser::window);
        EXPECT_FALSE(runner.mayRun());
        bool ran = false;
        EXPECT_FALSE(runner.run(QStringLiteral("refused"), [&] { ran = true; }));
        EXPECT_FALSE(ran);
        EXPECT_TRUE(seen.isEmpty()); // refused before it touched anything
    }
    EXPECT_TRUE(runner.mayRun());
    TDeviceUser during = TDeviceUser::none;
    bool windowRefused = false;
    EXPECT_TRUE(runner.run(QStringLiteral("read"), [&] {
        during = use.user();
        windowRefused = !TDeviceUse::THold(&use, TDeviceUser::window);
    }));
    EXPECT_EQ(during, TDeviceUser::tool);
    EXPECT_TRUE(windowRefused);
    EXPECT_EQ(use.user(), TDeviceUser::none);
}

TEST(ToolRunner, AnExceptionIsShownAsTheHandlersUnlessTheFormIsGone)
{
    RecordingSink sink;
    TToolRunner runner(sink);
    runner.run(QStringLiteral("readItem"), [] { throw TToolError(QStringLiteral("Грешка")); });
    EXPECT_EQ(sink.plain, QStringList{TToolMessages::exceptionText(QStringLiteral("readItem"), QStringLiteral("Грешка"))});
    bool controls = false;
    runner.controlsSwitched = [&](bool) { controls = true; };
    runner.detach();
    EXPECT_FALSE(runner.run(QStringLiteral("x"), [] {})); // nothing starts on a freed form
    EXPECT_FALSE(controls);
}

TEST(ToolRunner, DetachingDuringAnOperationStopsItsWorkAtTheNextStep)
{
    RecordingSink sink;
    TToolRunner runner(sink);
    int steps = 0;
    runner.run(QStringLiteral("scan"), [&] {
        TLongWork::Run run(runner.work(), 100);
        for (int i = 0; i < 100; ++i) {
            if (run.next())
                break;
            if (i == 10)
                runner.detach(); // the form freed from the window's pump
            ++steps;
            run.step();
        }
    });
    EXPECT_EQ(steps, 11);
}

// However an operation ends (also by an exception the runner does not show) the runner
// is idle again and a stop asked during it is gone; a stop asked before a run begins
// is the run's.
TEST(ToolRunner, IdleAgainHoweverTheOperationEndsAndItsStopGoesWithIt)
{
    RecordingSink sink;
    TToolRunner runner(sink);
    TLongWork& work = runner.work();
    int steps = -1;
    runner.run(QStringLiteral("read"), [&] {
        work.requestStop(); // "Стоп" while the operation prepares its run
        TLongWork::Run run(work, 10);
        for (steps = 0; steps < 10 && !run.next(); ++steps)
            run.step();
        work.requestStop(); // after the run: meant for nothing that follows
    });
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(work.stopRequested());
    EXPECT_THROW(runner.run(QStringLiteral("odd"), [] { throw 7; }), int);
    EXPECT_FALSE(runner.busy());
    bool ran = false;
    EXPECT_TRUE(runner.run(QStringLiteral("next"), [&] { ran = true; }));
    EXPECT_TRUE(ran);
}

// The tool closes while its work runs (its window closes): the work stops at its next
// step and every later run at once, nothing starts any more, and what the work still
// tells shows no box, a question answering No. A technician's "Стоп" is the run's
// alone, and what the work says of it is shown.
TEST(ToolRunner, AClosedToolStopsItsWorkForGoodAndShowsNoBox)
{
    QStringList shown;
    const TMessageBoxAnswerScope answerer([&shown](const TMessageBoxRequest& r) {
        shown << r.text;
        return r.buttons == TBoxButtons::YesNo ? idYes : r.defaultButton;
    });
    TToolMessages messages;
    TToolRunner runner(messages);
    TLongWork& work = runner.work();
    const auto tellAll = [&messages] {
        messages.alert(QStringLiteral("спряно"));
        messages.information(QStringLiteral("записано"));
        messages.exceptionIn(QStringLiteral("read"), QStringLiteral("грешка"));
        return messages.question(QStringLiteral("Да продължа ли?"), true);
    };
    bool yes = false;
    runner.run(QStringLiteral("read"), [&] {
        TLongWork::Run run(work, 10);
        work.requestStop(); // "Стоп"
        EXPECT_TRUE(run.next());
        yes = tellAll();
    });
    EXPECT_FALSE(work.stopRequested());
    EXPECT_TRUE(yes);
    EXPECT_EQ(shown.size(), 4);

    shown.clear();
    int steps = -1;
    bool laterStopped = false;
    runner.run(QStringLiteral("read"), [&] {
        {
            TLongWork::Run run(work, 100);
            for (steps = 0; steps < 100 && !run.next(); ++steps) {
                if (steps == 3)
                    runner.close(); // from the window's pump
                run.step();
            }
        }
        TLongWork::Run later(work, 10);
        laterStopped = later.next();
        yes = tellAll();
    });
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(laterStopped);
    EXPECT_FALSE(yes);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(work.closing());
    EXPECT_TRUE(work.stopRequested());
    bool ran = false;
    EXPECT_FALSE(runner.run(QStringLiteral("next"), [&] { ran = true; }));
    EXPECT_FALSE(ran);
}

// A runner whose exchanges are recorded as they would go out.
struct RecordedExchanges {
    RecordingSink sink;
    TToolRunner runner{sink};
    QStringList sent;
    void send(const char* request)
    {
        runner.beforeExchange();
        sent << QLatin1String(request);
    }
};

// A stop asked inside a unit before its first exchange went out stops there (nothing of it
// was started on the device), unless the unit goes on with what stands open on the device.
TEST(ToolRunner, AStopBeforeTheUnitsFirstExchangeStopsUnlessTheUnitGoesOnWithWhatIsOpen)
{
    for (const bool openOnDevice : {false, true}) {
        RecordedExchanges x;
        x.runner.run(QStringLiteral("pay"), [&] {
            x.send("status");
            const TToolRunner::TUnit unit(x.runner, openOnDevice);
            EXPECT_EQ(x.runner.unitUnderWay(), openOnDevice);
            x.runner.close();
            x.send("pay");
            x.send("close");
        });
        const QStringList all{QStringLiteral("status"), QStringLiteral("pay"), QStringLiteral("close")};
        EXPECT_EQ(x.sent, openOnDevice ? all : all.mid(0, 1)) << openOnDevice;
        EXPECT_FALSE(x.runner.unitUnderWay());
    }
}

// A close or a detach asked during a unit started on the device (at the window's turn
// before one of its exchanges) lets every exchange of the unit go, nested units included;
// the first exchange after the outermost unit stops the operation.
TEST(ToolRunner, AStopAskedInAUnitLetsTheUnitEndAndStopsAtTheNextExchangeAfterIt)
{
    struct Case {
        const char* what;
        std::function<void(TToolRunner&)> stop;
    };
    const std::vector<Case> cases = {
        {"close", [](TToolRunner& r) { r.close(); }},
        {"detach", [](TToolRunner& r) { r.detach(); }},
    };
    for (const Case& c : cases) {
        RecordedExchanges x;
        TToolRunner& runner = x.runner;
        runner.run(QStringLiteral("write"), [&] {
            x.send("read");
            {
                const TToolRunner::TUnit receipt(runner);
                EXPECT_TRUE(runner.inUnit());
                EXPECT_FALSE(runner.unitUnderWay());
                x.send("open");
                EXPECT_TRUE(runner.unitUnderWay());
                c.stop(runner);
                EXPECT_TRUE(runner.stopRequested());
                x.send("sale");
                {
                    const TToolRunner::TUnit payment(runner);
                    x.send("pay");
                }
                EXPECT_TRUE(runner.inUnit());
                x.send("close");
            }
            EXPECT_FALSE(runner.inUnit());
            x.send("after");
        });
        EXPECT_EQ(x.sent, (QStringList{QStringLiteral("read"), QStringLiteral("open"), QStringLiteral("sale"),
                                       QStringLiteral("pay"), QStringLiteral("close")}))
            << c.what;
        EXPECT_FALSE(runner.busy()) << c.what;
        EXPECT_TRUE(x.sink.plain.isEmpty()) << c.what;
    }
}

// A run holds what its work belongs to: freed by everyone else meanwhile, it goes when
// the run ends, not under it.
TEST(LongWork, ARunKeepsItsOwnerAliveUntilItEnds)
{
    struct Owner {
        TLongWork work;
    };
    auto owner = std::make_shared<Owner>();
    owner->work.keepAliveBy(owner);
    const std::weak_ptr<Owner> gone = owner;
    TLongWork& work = owner->work;
    {
        TLongWork::Run run(work, 3);
        owner.reset(); // the form freed from the window's pump
        EXPECT_FALSE(gone.expired());
        EXPECT_FALSE(run.next());
        run.step();
    }
    EXPECT_TRUE(gone.expired());
}

TEST(LongWork, AStopClickedDuringAPumpIsSeenAtTheNextStep)
{
    TLongWork work;
    std::vector<int> told;
    QObject::connect(&work, &TLongWork::progress, [&](int done, int) { told.push_back(done); });
    int steps = 0;
    {
        TLongWork::Run run(work, 1000);
        ASSERT_TRUE(run);
        TLongWork::Run second(work, 5);
        EXPECT_FALSE(second);
        for (int i = 0; i < 1000; ++i) {
            if (run.next())
                break;
            if (i == 5)
                QTimer::singleShot(0, &work, [&] { work.requestStop(); }); // a click on "Стоп"
            if (i == 7)
                work.pump(); // the window's turn, whenever it comes
            ++steps;
            run.step();
        }
    }
    EXPECT_EQ(steps, 8);
    EXPECT_FALSE(work.running());
    EXPECT_FALSE(work.stopRequested());
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
