/*
 * Converts between QString and code page 949 bytes through the windows-949 converter, and turns
 * any failure into nullopt.
 */
#include "common/cp949.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cp949 {
namespace {
constexpr const char* kCodecName = "windows-949";
}

std::optional<QByteArray> encode(const QString& text) {
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    // isValid is false when the converter could not be created; hasError catches a character it
    // cannot encode. Stateless makes each call start fresh.
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(const QByteArray& bytes) {
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.isValid() || decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace cp949
