// Bounded line lists (see BoundedList.h).
#include "net/BoundedList.h"

#include <QListWidget>

void AppendBounded(QListWidget* list, const QString& line, int maxLines) {
  while (list->count() >= maxLines) delete list->takeItem(0);
  list->addItem(line);
}
