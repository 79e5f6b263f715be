// Cost of the utility routines that sit on the road of every command: special-
// symbol expansion, code-page conversion both ways, answer splitting and the
// hexadecimal traffic text; and of hexadecimal decoding and CSV rows, which the
// loaders and tools run over whole files.
#include "support/TFDMisc.h"

#include <benchmark/benchmark.h>

namespace {

// The doubled backslashes are C++ escapes: the routine receives the characters \0D and \t as text,
// not control characters already made by the compiler.
const QString commandInput =
    QString::fromUtf8("[1B!08]Фискален бон № 000123[LF][1BA01]ОБЩО[TAB]12.50[NEW LINE][\\0D]\\tEnd");

void BM_ExpandSpecialSymbols(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TFDMisc::prepare_InputForSpecialSymbols(commandInput));
    state.SetBytesProcessed(state.iterations() * commandInput.size());
}
BENCHMARK(BM_ExpandSpecialSymbols);

void BM_TextToCodePage1251(benchmark::State& state)
{
    const QString text = QString::fromUtf8("Артикул 1, цена 2.50, ДДС Б; ").repeated(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TFDMisc::convert_String_ToAnsiString(text, 1251));
    // size() counts UTF-16 units, and each character of this text takes one byte in code page
    // 1251, so the rate also holds for the output: 29 per repeat, 1856 at Arg(64).
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_TextToCodePage1251)->Arg(1)->Arg(8)->Arg(64);

void BM_CodePage1251ToText(benchmark::State& state)
{
    // Encoded once before the loop, so that only the way back to text is timed.
    const QByteArray bytes = TFDMisc::convert_String_ToAnsiString(
        QString::fromUtf8("Артикул 1, цена 2.50, ДДС Б; ").repeated(state.range(0)), 1251);
    for (auto _ : state)
        benchmark::DoNotOptimize(TFDMisc::convert_PByteArray_ToString(bytes, int(bytes.size()), 1251));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_CodePage1251ToText)->Arg(1)->Arg(64);

void BM_SplitAnswer(benchmark::State& state)
{
    const QString answer = QStringLiteral("P,1,,2,12345678,ABCDEFGH,0.00,100.50,20,1,0,0,15.03.21,14:05:09,X,,Y,Z,1,2");
    const QStringList delimiters = {",", "\t"};
    QStringList fields;
    for (auto _ : state)
        benchmark::DoNotOptimize(TFDMisc::fillAnswerList(answer, delimiters, fields));
    // The answer has 19 commas, hence 20 fields, two of them empty; a change to the text must
    // change this number too.
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_SplitAnswer);

void BM_TrafficHexOfAFrame(benchmark::State& state)
{
    QByteArray frame(256, '\0');
    // Each byte value occurs once. Where char is signed, values from 128 up are stored as
    // negative, and quint8(b) below restores them to 128..255.
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = char(i);
    for (auto _ : state) {
        // A new string for each pass, so its growth is part of the measured time.
        QString text;
        for (char b : frame)
            TFDMisc::putByteToHEX(quint8(b), text);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(BM_TrafficHexOfAFrame);

void BM_DecodeHexText(benchmark::State& state)
{
    const QByteArray hex = QByteArray("0123456789ABCDEF").repeated(256); // 2 KB of data
    for (auto _ : state) {
        QByteArray out;
        out.reserve(hex.size() / 2);
        // The bound i + 1 keeps sliced(i, 2) inside the text; an odd last digit would be left out.
        for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
            out.append(char(TFDMisc::hexToByte(QByteArrayView(hex).sliced(i, 2))));
        benchmark::DoNotOptimize(out);
    }
    // Counts the hex digits read, 4096 a pass, not the 2048 bytes made from them.
    state.SetBytesProcessed(state.iterations() * hex.size());
}
BENCHMARK(BM_DecodeHexText);

void BM_ReadCsvRow(benchmark::State& state)
{
    // Eight quoted fields, with doubled quotes in the second, a separator inside the last and one
    // more after it.
    const QString row =
        QStringLiteral("\"1\";\"Хляб \"\"Добруджа\"\"\";\"1.20\";\"Б\";\"0\";\"1000\";\"2000\";\"a;b\";");
    QStringList fields;
    for (auto _ : state)
        benchmark::DoNotOptimize(TFDMisc::fill_CSV_ToList(row, fields));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadCsvRow);

} // namespace
