#pragma once

#include <QObject>
#include <QTimer>

namespace qtkit {

// Stops the text caret's blinking once the user has neither typed nor clicked for `rest`
// milliseconds, as desktops do: the caret then stays shown, and an idle window repaints
// nothing. The next key, click or focus change makes it blink again. Watches the events of
// the whole application; lives on the window thread.
class CaretRest : public QObject {
  public:
    explicit CaretRest(int rest_milliseconds, QObject* parent = nullptr);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    bool Resting() const { return resting_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Wake();
    void Rest();

    // The flash time the platform gives, 0 where the caret never blinks.
    const int flash_milliseconds_;
    QTimer rest_;
    bool resting_ = false;
};

}  // namespace qtkit
