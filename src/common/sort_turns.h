#pragma once

#include <Qt>
#include <map>

// Which way each column of a list sorts on its next header click: ascending first, then
// descending and ascending by turns, for the life of the program.
class SortTurns {
public:
    // The order of this click on `column`; the next click on it sorts the other way.
    Qt::SortOrder take(int column) {
        Qt::SortOrder& next = next_.try_emplace(column, Qt::AscendingOrder).first->second;
        const Qt::SortOrder now = next;
        next = now == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        return now;
    }

private:
    std::map<int, Qt::SortOrder> next_;
};
