#pragma once

#include <functional>
#include <map>

#include <QObject>

namespace qtkit {

// Timers of a window by their own ids, each calling `elapsed` with its id at every period
// until killed. Arming an armed id changes its period (counted afresh from now); killing an
// id that is not armed does nothing. Lives on the window thread.
class WindowTimers : public QObject {
  public:
    using Elapsed = std::function<void(int id)>;

    explicit WindowTimers(Elapsed elapsed, QObject* parent = nullptr);
    ~WindowTimers() override;

    void Set(int id, int milliseconds);
    void Kill(int id);
    void KillAll();
    bool IsArmed(int id) const { return timers_.count(id) != 0; }
    // The period of an armed id; 0 when it is not armed.
    int Period(int id) const;

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Armed {
        int qt_id;
        int milliseconds;
    };

    Elapsed elapsed_;
    std::map<int, Armed> timers_;
};

}  // namespace qtkit
