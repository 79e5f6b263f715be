#pragma once
// INI files with Windows INI semantics: sections and keys keep the order in which
// they were first written, values are stored as they stand (no escaping; only a
// value with white space at an end, or one enclosed in quotes, is written inside
// double quotes, which reading removes; a line feed in a value becomes a blank),
// Booleans as 1/0, integers as decimal text; reading an absent key gives the
// default. Files are UTF-8. Section and key names compare case-insensitively, as
// in Windows. The whole file is held in memory; UpdateFile writes it back.
#include <QString>
#include <QStringList>
#include <vector>

class TIniFile {
public:
    // Loads `fileName` when it exists; a missing or unreadable file gives an empty one
    // (an unreadable one is then never written over: see UpdateFile).
    explicit TIniFile(const QString& fileName);
    // Writes any pending change (like the platform class, errors are swallowed here;
    // call UpdateFile to learn whether writing worked).
    ~TIniFile();

    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return fileName_; }
    bool loaded() const { return loaded_; } // the file existed and was read

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    qint64 ReadInt64(const QString& section, const QString& key, qint64 def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const; // "." decimal

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, qint64 value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const; // key names, in order
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes the file now (through a temporary file, so a failed write leaves
    // the old file intact). False when the folder or file cannot be written, and
    // when the file exists but could not be read: writing it would lose its keys.
    bool UpdateFile();
    // Why the last UpdateFile failed, in the system's words; empty after a success.
    const QString& errorString() const { return errorString_; }
    bool modified() const { return modified_; }

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name);
    const Entry* findEntry(const QString& section, const QString& key) const;
    void parse(const QByteArray& data);

    QString fileName_;
    std::vector<Section> sections_;
    bool loaded_ = false;
    bool modified_ = false;
    QString readError_; // the file exists but could not be read
    QString errorString_;
};
