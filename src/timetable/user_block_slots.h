#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace timetable {

// The ten codes "001" to "010" that user-defined blocks are numbered with ("99.999" and the
// code), each in use or free.
class UserBlockSlots {
public:
    static constexpr int Count = 10;

    // 1 to 10 for the texts "001" to "010"; nullopt for any other text.
    static std::optional<int> codeNumber(QStringView code);
    // "001" to "010".
    static QString codeText(int number);

    // number 1 to 10; any other number throws std::out_of_range.
    bool used(int number) const { return used_.at(number - 1); }
    void setUsed(int number, bool used) { used_.at(number - 1) = used; }
    bool allUsed() const;
    // The lowest code not in use; nullopt when all ten are.
    std::optional<QString> lowestFreeCode() const;

    friend bool operator==(const UserBlockSlots&, const UserBlockSlots&) = default;

private:
    std::array<bool, Count> used_{};
};

} // namespace timetable
