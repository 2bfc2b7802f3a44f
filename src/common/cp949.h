#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Code page 949, the ANSI code page the settings files and other stored texts use.
// Qt's "CP949"/"EUC-KR" tables silently drop syllables such as 똠 and 힣, so this
// goes through ICU's "windows-949" and reports any character it cannot carry.
namespace cp949 {

// nullopt when a character has no code page 949 form.
std::optional<QByteArray> encode(const QString& text);
// nullopt when the bytes are not valid code page 949.
std::optional<QString> decode(const QByteArray& bytes);

} // namespace cp949
