// Line lists that show what a peer makes happen (chat lines, connection attempts): the
// oldest lines go once a list holds its limit, so a flooding peer cannot make it grow
// without end.
#pragma once

#include <QString>

class QListWidget;

// Appends line at the end of list, first dropping its oldest lines so that it holds at
// most maxLines.
void AppendBounded(QListWidget* list, const QString& line, int maxLines);
