#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

// The sequential layout of the settings files: one value a line, every line ending
// in CR LF, texts between double quotes and otherwise unchanged, numbers in plain
// decimal, all in code page 949.

// Settings files are a few lines long: more than this is a damaged file (or a device without
// end put in its place), and is read no further.
inline constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// The whole content of a settings file: nullopt when it is missing, cannot be read, is no
// regular file (a named pipe, a device, a folder) or is larger than MaxSettingsFileBytes.
// `found` (when given) tells whether something was there. Every settings file is read
// through here.
std::optional<QByteArray> readSettingsFile(const QString& path, bool* found = nullptr);

// Collects values in order and writes them as one file.
class SequentialWriter {
public:
    // A text between double quotes; a quote inside is written as it is.
    SequentialWriter& text(const QString& value);
    SequentialWriter& number(qint64 value);

    // The file content; nullopt (with error() set) when a text has no code page 949
    // form or holds a line break, which would shift every later value.
    std::optional<QByteArray> content() const;
    QString error() const { return error_; }

    // Replaces the file at `path` by writing beside it and renaming. On failure the old
    // file is left as it was and `error` (when given) says why.
    bool save(const QString& path, QString* error = nullptr) const;
    // Saves several files so that all of them change or none does (see
    // writeFilesAtomically()); `error` as for save(), naming the file that failed.
    static bool saveAll(const QList<std::pair<QString, SequentialWriter>>& files,
                        QString* error = nullptr);

private:
    QByteArray bytes_;
    QString error_;
};

// The values of a file in file order, tolerant of missing, short and damaged files:
// whatever could not be read is reported as absent, never guessed.
class SequentialReader {
public:
    // A missing, unreadable or oversized file reads as a file without values.
    static SequentialReader fromFile(const QString& path);
    explicit SequentialReader(const QByteArray& content);

    bool found() const { return found_; }
    // How many lines the file holds.
    int count() const { return int(lines_.size()); }

    // Value `index` (from 0) as a text: a quoted value without its quotes, any other
    // line without surrounding blanks. nullopt when absent or not code page 949.
    std::optional<QString> text(int index) const;
    // Value `index` as a whole decimal number; nullopt when absent or not a number.
    std::optional<qint64> integer(int index) const;

private:
    SequentialReader() = default;

    QVector<QByteArray> lines_;
    bool found_ = false;
};
