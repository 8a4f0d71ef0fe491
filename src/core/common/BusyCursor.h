#pragma once
// The application-wide busy (hourglass) cursor, shown while a word list is read or a search runs.
namespace quadlex {

class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void setBusyCursor(bool busy) = 0;
    virtual bool busyCursor() const = 0;
};

}  // namespace quadlex
