#include "support/TIniFile.h"

#include "support/IntegerText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuoted(QStringView value)
{
    return value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
}

// As the Windows reader does: blanks around a value are dropped and one pair of
// enclosing double quotes is removed, so a quoted value keeps its blanks.
QString decodeValue(QStringView raw)
{
    const QStringView v = raw.trimmed();
    return (isQuoted(v) ? v.mid(1, v.size() - 2) : v).toString();
}

// Only values whose ends the reader would otherwise trim are written in quotes
// (" -> ", "Answer ", a no-break space or CR at an end: every character that
// trimmed() drops), and values that are themselves enclosed in quotes.
QString encodeValue(const QString& value)
{
    const bool spaceAtAnEnd = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    return spaceAtAnEnd || isQuoted(value) ? u'"' + value + u'"' : value;
}

// A value cannot hold a line break in this format: each line feed, with a CR
// just before it, becomes a blank each. A CR of its own ends no line and stays.
QString withoutLineBreaks(const QString& value)
{
    QString clean = value;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        if (clean[i] == u'\n') {
            clean[i] = u' ';
            if (i > 0 && clean[i - 1] == u'\r')
                clean[i - 1] = u' ';
        }
    }
    return clean;
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName)
{
    QFile f(fileName_);
    if (f.open(QIODevice::ReadOnly)) {
        parse(f.readAll());
        loaded_ = true;
    } else if (f.exists()) {
        readError_ = f.errorString();
    }
}

TIniFile::~TIniFile()
{
    if (modified_)
        UpdateFile();
}

// Lines are "[section]", "key=value" or anything else. Blanks around names and
// values are dropped (a value in double quotes keeps its own); lines before the
// first section and lines without "=" are ignored, and the first occurrence of a
// key wins.
void TIniFile::parse(const QByteArray& data)
{
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    Section* current = nullptr;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // An unclosed header still starts its section, so its keys never
            // land in the section before it.
            const qsizetype close = line.indexOf(u']');
            const QStringView name = close < 0 ? line.mid(1) : line.mid(1, close - 1);
            current = &sectionFor(name.trimmed().toString());
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        if (key.isEmpty())
            continue;
        bool known = false;
        for (const Entry& e : current->entries)
            known = known || sameName(e.key, key);
        if (!known)
            current->entries.push_back({key, decodeValue(raw.mid(raw.indexOf(u'=') + 1))});
    }
}

const TIniFile::Section* TIniFile::findSection(const QString& name) const
{
    for (const Section& s : sections_)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

TIniFile::Section& TIniFile::sectionFor(const QString& name)
{
    for (Section& s : sections_)
        if (sameName(s.name, name))
            return s;
    sections_.push_back({name, {}});
    return sections_.back();
}

const TIniFile::Entry* TIniFile::findEntry(const QString& section, const QString& key) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key))
                return &e;
    return nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Entry* e = findEntry(section, key);
    return e ? e->value : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const Entry* e = findEntry(section, key);
    if (!e)
        return def;
    bool ok = false;
    // Like the platform reader: decimal, or hexadecimal with a "0x" or "$" prefix.
    const QString v = e->value.trimmed();
    int result = 0;
    if (v.startsWith(u'$'))
        result = v.mid(1).toInt(&ok, 16);
    else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        result = v.mid(2).toInt(&ok, 16);
    else
        return numtext::toInt32(v).value_or(def);
    return ok ? result : def;
}

qint64 TIniFile::ReadInt64(const QString& section, const QString& key, qint64 def) const
{
    const Entry* e = findEntry(section, key);
    if (!e)
        return def;
    return numtext::toInt64(e->value.trimmed()).value_or(def);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    // Any integer other than 0 is True; text that is no integer gives the default.
    const Entry* e = findEntry(section, key);
    if (!e)
        return def;
    const std::optional<qint64> v = numtext::toInt64(e->value.trimmed());
    return v ? *v != 0 : def;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    const Entry* e = findEntry(section, key);
    if (!e)
        return def;
    bool ok = false;
    const double v = e->value.trimmed().toDouble(&ok); // QString::toDouble is locale-independent
    return ok ? v : def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString clean = withoutLineBreaks(value);
    Section& s = sectionFor(section);
    modified_ = true;
    for (Entry& e : s.entries)
        if (sameName(e.key, key)) {
            e.value = clean;
            return;
        }
    s.entries.push_back({key, clean});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, qint64 value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // The shortest text that reads back as the same double: 15 digits would round the
    // largest doubles beyond the range, and they would read back as the default.
    WriteString(section, key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : sections_)
        names << s.name;
    return names;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            keys << e.key;
    return keys;
}

void TIniFile::EraseSection(const QString& section)
{
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (sameName(it->name, section)) {
            sections_.erase(it);
            modified_ = true;
            return;
        }
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    for (Section& s : sections_)
        if (sameName(s.name, section))
            for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
                if (sameName(it->key, key)) {
                    s.entries.erase(it);
                    modified_ = true;
                    return;
                }
}

bool TIniFile::UpdateFile()
{
    QByteArray out;
    for (const Section& s : sections_) {
        if (!out.isEmpty())
            out += "\r\n";
        out += '[' + s.name.toUtf8() + "]\r\n";
        for (const Entry& e : s.entries)
            out += e.key.toUtf8() + '=' + encodeValue(e.value).toUtf8() + "\r\n";
    }
    const QFileInfo info(fileName_);
    if (fileName_.isEmpty()) {
        errorString_ = QStringLiteral("No file name");
        return false;
    }
    if (!QDir(info.absolutePath()).exists()) {
        errorString_ = QStringLiteral("The folder does not exist");
        return false;
    }
    if (!readError_.isEmpty()) {
        errorString_ = readError_;
        return false;
    }
    QSaveFile f(fileName_);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
        errorString_ = f.errorString();
        return false;
    }
    errorString_.clear();
    modified_ = false;
    return true;
}
