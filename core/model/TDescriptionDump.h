#pragma once
// Text dumps of a bound description, one line per item, for comparing a
// description with a reference (a signature file) or with itself after another
// binding. The command line format:
//
//   CCC/V/R n1 / n2 / n3 | group | parsing | vis | in: P; P | out: P; P
//
// and one parameter P:
//
//   Name type low..upp min..max checks ="default" {"a","b"} side:kind:"text"@pos:len L<n>[ ped1|pedR][ nogen]
//
// type int|str|cur|qty|exch; checks the letters PTULXNE or "-"; side B|A; kind
// C|T|P (Character, SomeText, Position); quoted texts escape \\ \" \t \n \r and
// other control bytes as \xNN.
#include <QString>
#include <QStringList>

class TCommandsItem;
class TCustomCommands;
class TFiscalDevice;
struct TIOItem;

QString dump_QuotedText(const QString& text);
QString dump_Parameter(const TIOItem& item);
QString dump_Command(const TCommandsItem& command);
QStringList dump_Commands(const TCustomCommands& commands);
// Everything a binding sets: settings, status bits, commands, property records,
// UnifiedPOS properties, each line with its section's prefix.
QStringList dump_Description(const TFiscalDevice& core);
