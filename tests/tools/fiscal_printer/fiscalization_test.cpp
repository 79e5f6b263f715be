// Fiscalisation, the identification number and its checks, the transaction status.
#include "tests/tools/fiscal_printer/FpRig.h"

#include "tools/fiscal_printer/TQuillonFiscalization.h"
#include "tools/fiscal_printer/TQuillonTransaction.h"

using namespace fptest;

// Gives the tests the fiscalisation logic; the page's fields are set through fiscalization() and
// the outcome is read from the messages and the requests.
class FiscalizationTest : public FpTest {
protected:
    TQuillonFiscalization& fz() { return logic<TQuillonFiscalization>(); }
};

TEST_F(FiscalizationTest, TheNumberChecksByKind)
{
    struct Case {
        // 0 is the company number, 1 the ЕГН, 2 the ЛНЧ and 3 the service number. For the ЕГН
        // 7501010010 the weights 2, 4, 8, 5, 10, 9, 7, 3, 6 give 54, which leaves 10 by 11 and so
        // asks for a last digit 0. A month above 40 means a birth after 1999: 52 - 40 = 12.
        int kind;
        const char* value;
        bool passes;
    };
    // The first sum weighs eight digits with 1 to 8: 83164179 gives 188, which leaves 1 by 11, the
    // ninth digit. 10000008 gives 65 and leaves 10, so the weights 3 to 10 are used: 83 leaves 6.
    // 10000055 leaves 10 both times (76 and 98), which counts as 0.
    const Case cases[] = {
        {0, "831641791", true},      // nine digits, first sum
        {0, "831641792", false},     //   wrong check digit
        {0, "100000086", true},      // first sum leaves 10: the second sum decides
        {0, "100000085", false},     //
        {0, "100000550", true},      // both sums leave 10: the ninth digit must be 0
        {0, "100000551", false},     //
        {0, "1750747521", false},    // ten digits
        {0, "8316417910002", true},  // thirteen: both parts check
        {0, "8316417910003", false}, //   the last digit does not
        {0, "8316417920002", false}, //   the nine-digit part does not
        {1, "7501010010", true},     // ЕГН, 1975-01-01
        {1, "7552010005", true},     //   month 52: 2075-12-01 ... by the mod 11 rule
        {1, "7513010002", false},    //   month 13: no date
        {1, "750101001", false},     //   nine digits
        {2, "12345", true},          // ЛНЧ: any text
        {3, "X", true},              // service number: any text
    };
    for (const Case& k : cases) {
        messages.shown.clear();
        // Answering "no" to the offer to keep the number makes the failed check final.
        messages.answer = false;
        fiscalization().kind = k.kind;
        fiscalization().value = QLatin1String(k.value);
        EXPECT_EQ(fz().validate_EIK(), k.passes) << k.kind << " " << k.value;
        if (!k.passes) {
            ASSERT_GE(messages.shown.size(), 2);
            // Counted from the end, because an alert about the value may come before the question.
            EXPECT_TRUE(messages.shown[messages.shown.size() - 2].startsWith(QStringLiteral("question(no): ")));
            EXPECT_EQ(messages.shown.last(), QStringLiteral("alert: Моля въведете правилна стойност!"));
        }
    }
    // The checks are done in the program alone; the printer is not asked.
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(FiscalizationTest, AWrongNumberMayBeAcceptedAndALetterIsAConversionError)
{
    fiscalization().kind = 0;
    fiscalization().value = QStringLiteral("12345A789");
    // With "yes" the number passes in spite of the letter: the alert and the question are shown,
    // but no closing request for a correct value.
    messages.answer = true;
    EXPECT_TRUE(fz().validate_EIK());
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0], QStringLiteral("alert: Полето \"Идент. №\": \"12345A789\" не е цяло число."));
    EXPECT_TRUE(messages.shown[1].startsWith(QStringLiteral("question(no): Според алгоритъма")));

    // ЛНЧ with nothing typed: refused without a word.
    messages.shown.clear();
    fiscalization().kind = 2;
    // Blanks count as nothing typed, so even a kind that takes free text refuses them.
    fiscalization().value = QStringLiteral("   ");
    EXPECT_FALSE(fz().validate_EIK());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FiscalizationTest, TheNumberIsWrittenCutToFourteenAndReadBack)
{
    fiscalization().kind = 3;
    // Sixteen digits between blanks: the number is trimmed and its last two digits are dropped.
    fiscalization().value = QStringLiteral(" 1234567890123456 ");
    fiscalization().name = QStringLiteral(" ФИРМА ООД ");
    int refreshes = 0;
    context->host.refresh_PRINTER = [&refreshes](bool) { ++refreshes; };
    fz().bbtn_SET_BULSTATClick();
    EXPECT_EQ(requests(), QStringList{"98:12345678901234,ФИРМА ООД"});
    EXPECT_EQ(messages.shown, QStringList{"alert: Командата премина успешно."});
    EXPECT_EQ(refreshes, 1);
    // The requests and messages of the write are dropped, so that the checks below see the reading
    // alone.
    clear();
    ASSERT_TRUE(fz().read_FiscalData());
    EXPECT_EQ(fiscalization().value, QStringLiteral("12345678901234"));
    EXPECT_EQ(fiscalization().name, QStringLiteral("ФИРМА ООД"));
    EXPECT_EQ(fiscalization().serial, QStringLiteral("KL000001"));
    EXPECT_EQ(fiscalization().memory, QStringLiteral("50000001"));
    EXPECT_EQ(requests().first(), QStringLiteral("99:"));
    EXPECT_TRUE(requests().contains(QStringLiteral("90:"))); // the identification
    EXPECT_TRUE(fiscalization().fiscalizeEnabled);
}

TEST_F(FiscalizationTest, TheDesignationIsCheckedFirstAndTheNumberMayCarryNoComma)
{
    fiscalization().kind = 3;
    // Number and kind are acceptable here, which leaves the blank designation as the reason for
    // the refusal.
    fiscalization().value = QStringLiteral("123");
    fiscalization().name = QStringLiteral("  ");
    fz().bbtn_SET_BULSTATClick();
    EXPECT_EQ(messages.shown, QStringList{"alert: Моля въведете правилно \"Название на идент. №\""});
    EXPECT_EQ(std::exchange(fiscalization().refused, TQuillonFiscalizationData::None), TQuillonFiscalizationData::Name);

    clear();
    // Command 98 carries "number,designation", so a comma inside the number would move the rest of
    // it into the designation.
    fiscalization().value = QStringLiteral("12,3");
    fiscalization().name = QStringLiteral("ФИРМА");
    fz().bbtn_SET_BULSTATClick();
    EXPECT_TRUE(requests().isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("Идент. №")));

    // An answer other than "P" is a failure.
    clear();
    // The designation typed above is still in place, so this input passes the checks and the
    // request reaches the printer, which refuses it.
    fiscalization().value = QStringLiteral("123");
    printer->failNext(98);
    fz().bbtn_SET_BULSTATClick();
    EXPECT_EQ(messages.shown, QStringList{"alert: Неуспешно изпълнение на командата."});
}

TEST_F(FiscalizationTest, FiscalisingSendsTheTrimmedSerialNumber)
{
    fiscalization().serial = QStringLiteral("  ");
    fz().bbtn_Fiscalization_BULClick();
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(messages.shown.last(), QStringLiteral("alert: Моля въведете правилно \"Сериен номер\""));

    clear();
    int refreshes = 0;
    context->host.refresh_PRINTER = [&refreshes](bool) { ++refreshes; };
    // A confirmed fiscalisation sends the trimmed number, reports success, refreshes the printer's
    // data once and closes both buttons, the one for the number's write included.
    fiscalization().serial = QStringLiteral(" KL123456 ");
    fz().bbtn_Fiscalization_BULClick();
    EXPECT_EQ(requests(), QStringList{"72:KL123456"});
    EXPECT_EQ(messages.shown, (QStringList{"question(no): Сигурни ли сте?", "info: Командата премина успешно."}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(printer->fiscalised());
    EXPECT_FALSE(fiscalization().fiscalizeEnabled);
    EXPECT_FALSE(fiscalization().setNumberEnabled);
}

TEST_F(FiscalizationTest, AFailedFiscalisationShowsCommand32sOwnFields)
{
    // This is what the printer will answer to command 32: the failed command, then its error code.
    // The alert shows the two on lines of their own.
    printer->setLastError("72,-12");
    printer->failNext(72);
    fiscalization().serial = QStringLiteral("KL1");
    fz().bbtn_Fiscalization_BULClick();
    EXPECT_EQ(requests(), (QStringList{"72:KL1", "32:"}));
    EXPECT_EQ(messages.shown.last(),
              QStringLiteral("alert: Командата не премина успешно!\r\nКоманда: 72\r\nКод на грешка: -12\r\n"));

    // Command 32 itself fails: no fields of an earlier answer stand in for its own.
    clear();
    printer->failNext(72);
    // The stored error "72,-12" is still set in the printer, but with command 32 refused the alert
    // must end after its first line.
    printer->refuse(32, "");
    fz().bbtn_Fiscalization_BULClick();
    EXPECT_EQ(messages.shown.last(), QStringLiteral("alert: Командата не премина успешно!\r\n"));
}

TEST_F(FiscalizationTest, APWithoutTheFiscalBitShowsNothing)
{
    // This handler takes the place of the simulated printer's own for command 72: it answers "P"
    // without the printer becoming fiscalised, so the status never shows it. The tool then reports
    // neither success nor failure and leaves the button available.
    sim.setHandler([](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        return cmd == 72 ? std::optional<QByteArray>("P") : std::nullopt;
    });
    fiscalization().serial = QStringLiteral("KL1");
    fz().bbtn_Fiscalization_BULClick();
    EXPECT_EQ(messages.shown, QStringList{"question(no): Сигурни ли сте?"});
    EXPECT_TRUE(fiscalization().fiscalizeEnabled);
}

TEST_F(FiscalizationTest, ReadingWarnsAboutAMissingSerialNumber)
{
    printer->setSerialNumberSet(false);
    // The missing number is told by the status, so one exchange is needed after the change before
    // the reading can notice it. The warning does not stop the reading, which still returns true.
    dm->fCore().customCommand(74, QString(), sdm->fOutput); // the status of a fresh answer
    ASSERT_TRUE(fz().read_FiscalData());
    EXPECT_EQ(messages.shown.first(), QStringLiteral("alert: Серийния номер не е програмиран!"));
}

TEST_F(FiscalizationTest, TheDiagnosticPrintIsCommand71)
{
    // A diagnostic print that succeeds gives no message.
    fz().print_Diagnostics();
    EXPECT_EQ(requests(), QStringList{"71:"});
    EXPECT_TRUE(messages.shown.isEmpty());
}

// ---- Transaction status -------------------------------------------------------------

TEST_F(FpTest, AnOpenFiscalReceiptIsShownWithItsAmounts)
{
    // The fields are the open mark, the number of items, the amount and the tender. Amounts come
    // in the smallest unit: 1234 with two decimals is shown as 12.34.
    printer->setTransaction("1,3,1234,0");
    // This status bit goes with an open fiscal receipt, which the page then names as such.
    printer->setStatusBit(2, 3, true);
    auto& tr = logic<TQuillonTransaction>();
    EXPECT_TRUE(tr.read_TransactionStatus());
    EXPECT_EQ(requests(), QStringList{"76:T"});
    EXPECT_EQ(context->panic.open, QStringLiteral("Отворен е фискален бон."));
    EXPECT_EQ(context->panic.items, QStringLiteral("3"));
    EXPECT_EQ(context->panic.amount, QStringLiteral("12.34"));
    EXPECT_EQ(context->panic.tender, QStringLiteral("0.00"));
    EXPECT_TRUE(context->panic.panicEnabled);
    EXPECT_EQ(sdm->myFTransactionStatus.vBON_TARGET, 2);
    EXPECT_EQ(context->state.cDecimals, QStringLiteral("2")); // never read: two decimals
}

TEST_F(FpTest, AShortTransactionAnswerKeepsTheResetValues)
{
    // Two of the four fields: the item count is taken, while the amount stays at its reset value.
    printer->setTransaction("0,2");
    auto& tr = logic<TQuillonTransaction>();
    EXPECT_TRUE(tr.read_TransactionStatus());
    EXPECT_EQ(context->panic.open, QStringLiteral("Няма отворен бон."));
    EXPECT_EQ(context->panic.items, QStringLiteral("2"));
    EXPECT_EQ(context->panic.amount, QStringLiteral("0.00"));
    EXPECT_FALSE(context->panic.panicEnabled);

    // A refused status read is not taken for "no open receipt": the state becomes unknown.
    printer->refuse(76, "T");
    EXPECT_FALSE(tr.read_TransactionStatus());
    EXPECT_EQ(context->panic.open, QStringLiteral("Неизвестно състояние."));
    // Nothing was cleared in between, so the single message also shows that the short answer gave
    // none.
    EXPECT_EQ(messages.shown.size(), 1);
}
