#pragma once

#include "catalog/query.h"
#include "search/search_message.h"

#include <QString>
#include <optional>

namespace search {

// The area box's design text, shown until the student types or chooses an area.
QString areaBoxDesignText();

// The area list's entry for the whole catalog.
QString wholeCatalogAreaText();

// True for the group entries of the area list (":: ... - 전체 ::" and ":: 수강편람 전체 ::"),
// which stand for every area of their group rather than for the box text itself.
bool isAreaGroupEntry(const QString& areaText);

// The condition on the area field for the area box's text: "nouse3 LIKE ?" with the group
// word of a group entry, "* - *" for the whole catalog, else the text, between stars.
catalog::Query areaFilter(const QString& areaText);

// Refusals of the area box where a search uses it as an option: a major not chosen yet, a
// favourite-area slot not filled yet.
std::optional<SearchMessage> checkAreaOption(const QString& areaText);
// Refusals of the area box where it is the area search's own condition: also the design text
// and an empty box.
std::optional<SearchMessage> checkAreaSearch(const QString& areaText);

} // namespace search
