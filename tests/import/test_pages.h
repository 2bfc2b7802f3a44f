#pragma once

// Course pages of our own making, as the servers would send them, and the saved list
// files. The converter (AConvert) turns a server page into one element a line:
//  - every tag outside a cell on a line of its own, as written ("<tr>", the liberal-arts
//    row marker "<TR onMouseOver=...>", "<table id=\"select_list\">", "<div
//    class=\"list_count\">"), so the parsers find their markers;
//  - each cell "<td>..</td>" on one line, line breaks inside it joined with blanks;
//  - text outside cells on its own line; a script as its two tags, "</SCRIPT>" as written;
//  - the end of a course table ("</td></tr></table>") as one line.
// The list page's first two "<tr>" lines are its header rows (the search form and the
// column titles); its course rows follow, 15 cells each (16 in the common-elective areas).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace importpages {

// The course server's list of a common-elective area (one extra cell before the number):
// two courses, one with a line break inside its professor cell.
inline const QString CommonElectivePage = QStringLiteral(
    "<html>\r\n<head><title>수강편람 조회</title></head>\r\n<body>\r\n"
    "<form name=\"f\" method=\"post\"><table>\r\n"
    "<tr><td>년도</td><td>2009</td><td>학기</td><td>1</td></tr>\r\n"
    "</table></form>\r\n"
    "<table id=\"select_list\" border=\"1\">\r\n"
    "<tr><th>이수구분</th><th>개설학과</th><th>분반</th><th>학년</th><th>인증</th>"
    "<th>학수번호</th><th>교과목명</th><th>학점</th><th>정원</th><th>수강</th>"
    "<th>폐강</th><th>구분</th><th>교수</th><th>시간</th><th>강의실</th><th>비고</th></tr>\r\n"
    "<tr>\r\n"
    "<td>교양필수</td><td>교양학부</td><td>01</td><td>1</td><td>-</td>"
    "<td>GEA1001</td><td>Reading 'n Writing</td><td>3</td><td>40</td><td>35</td>"
    "<td>5</td><td>교양</td><td>O'Neil\r\n Kim</td><td>월12,수3</td>"
    "<td>,A101,A102</td><td>영어 강의</td>\r\n</tr>\r\n"
    "<tr>\r\n"
    "<td>교양선택</td><td>영문과</td><td>02</td><td>2</td><td>-</td>"
    "<td>GEA1002</td><td>영어<br>회화</td><td>2</td><td>30</td><td></td>"
    "<td>3</td><td>교양</td><td>&nbsp;</td><td>화1112</td>"
    "<td>B201</td><td>it's</td>\r\n</tr>\r\n"
    "</table>\r\n"
    "<div class=\"list_count\">검색 과목수 : 2</div>\r\n"
    "</body>\r\n</html>\r\n");

// A major's list (no extra cell): one course.
inline const QString MajorPage = QStringLiteral(
    "<html><body>\r\n"
    "<form><table><tr><td>년도</td></tr></table></form>\r\n"
    "<table id=\"select_list\">\r\n"
    "<tr><th>이수구분</th></tr>\r\n"
    "<tr><td>전공필수</td><td>경영학과</td><td>01</td><td>3</td>"
    "<td>BUS3001</td><td>재무관리</td><td>3</td><td>50</td><td>48</td>"
    "<td>5</td><td>전공</td><td>이재무</td><td>목56</td><td>C301</td><td></td></tr>\r\n"
    "</table>\r\n<div class=\"list_count\">검색 과목수 : 1</div>\r\n</body></html>\r\n");

// An error page of the server: no list, no marker.
inline const QString ErrorPage = QStringLiteral(
    "<html><body>\r\n<table><tr><td>오류</td></tr><tr><td>잠시 후</td></tr>\r\n"
    "<tr><td>a</td><td>b</td><td>c</td><td>d</td><td>e</td><td>f</td><td>g</td><td>h</td>"
    "<td>i</td><td>j</td><td>k</td><td>l</td><td>m</td><td>n</td><td>o</td></tr>\r\n"
    "</table></body></html>\r\n");

// A liberal-arts list: the start marker closes the page's script, each row begins with the
// row marker and has 15 cells.
inline const QString LiberalArtsPage = QStringLiteral(
    "<html>\r\n<head>\r\n<script language=\"javascript\">\r\nfunction go() { return 1 < 2; }\r\n"
    "</SCRIPT>\r\n</head>\r\n<body>\r\n<table>\r\n"
    "<tr><td>학년</td><td>학과</td></tr>\r\n"
    "<TR onMouseOver=\"this.style.backgroundColor='#E8F8F8'\" "
    "onMouseOut=\"this.style.backgroundColor=''\">\r\n"
    "<td>1</td><td>교양학부</td><td>교양</td><td>A1</td><td>KYO101</td><td>01</td>"
    "<td>고전 읽기</td><td>2</td><td>60</td><td>55</td><td>10</td><td>핵심</td>"
    "<td>정 교수</td><td>월11,월12</td><td>,D101</td>\r\n</tr>\r\n"
    "</table>\r\n</body>\r\n</html>\r\n");

// A saved course list (temp_nm<n>.txt, and the catalog data file): the title line, the
// year, term and area 4, 6 and 8 lines after it, then 12 cell lines a row.
inline QString savedListFile(const QString& title, const QStringList& rows) {
    QString file = QStringLiteral("<html><head><title>■ ") + title +
                   QStringLiteral("</title></head>\r\n<body>\r\n<table>\r\n<tr>\r\n"
                                  "<td align=left>2014</td>\r\n<tr>\r\n"
                                  "<td align=left>1학기</td></tr>\r\n<tr>\r\n"
                                  "<td align=left colspan=3>교양 - 일반</td></tr>\r\n");
    for (const QString& row : rows)
        file += QStringLiteral("<tr>\r\n") + row;
    return file + QStringLiteral("</table>\r\n</body></html>\r\n");
}

// One table row of cell lines, the last ending its row.
inline QString cellLines(const QStringList& cells) {
    QString lines;
    for (int i = 0; i < cells.size(); ++i) {
        lines += QStringLiteral("<td>") + cells[i] +
                 (i + 1 == cells.size() ? QStringLiteral("</td></tr>\r\n")
                                        : QStringLiteral("</td>\r\n"));
    }
    return lines;
}

} // namespace importpages
