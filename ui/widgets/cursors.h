#pragma once
// The application's own cursors, registered under positive numbers as the
// ruler refers to them.

#include <QCursor>
#include <map>

#include "core/ruler/cursor_shapes.h"

namespace zentrel {

[[nodiscard]] QCursor toQCursor(const CursorShape& shape);

class CursorTable {
public:
    void add(int number, const QCursor& cursor) { m_cursors[number] = cursor; }
    // The cursor of that number; the arrow for a number never added.
    [[nodiscard]] QCursor cursor(int number) const;

private:
    std::map<int, QCursor> m_cursors;
};

}  // namespace zentrel
