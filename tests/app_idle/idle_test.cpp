// Processor use of the idle program. Runs alone (no other window on the display), since
// windows of other tests opening over this one make it repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/animation_playback.h"
#include "app/graph_list.h"
#include "graph/graph_item.h"
#include "support/shown_window.h"

using namespace curvanta;

namespace {

double ProcessorSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The processor time of each of the process's threads, in clock ticks, by "name (id)": what a
// failed measurement reports, so that the thread that was still busy is named.
std::map<std::string, long> ThreadTicks() {
  std::map<std::string, long> ticks;
  DIR* dir = opendir("/proc/self/task");
  if (!dir) return ticks;
  while (dirent* entry = readdir(dir)) {
    const std::string id = entry->d_name;
    if (id == "." || id == "..") continue;
    std::ifstream stat("/proc/self/task/" + id + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    const std::string name = line.substr(line.find('(') + 1, close - line.find('(') - 1);
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int k = 3; k <= 15 && rest >> field; ++k) {
      if (k == 14) utime = std::stol(field);
      if (k == 15) stime = std::stol(field);
    }
    ticks[name + " (" + id + ")"] = utime + stime;
  }
  closedir(dir);
  return ticks;
}

// The threads whose processor time grew between two readings, with the seconds each used.
std::string BusyThreads(const std::map<std::string, long>& before, const std::map<std::string, long>& after) {
  std::string out;
  const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
  for (const auto& [name, t] : after) {
    const auto was = before.find(name);
    const long used = t - (was == before.end() ? 0 : was->second);
    if (used > 0) out += "  " + name + ": " + std::to_string(used * tick) + " s\n";
  }
  return out.empty() ? "  (no thread used a whole tick)\n" : out;
}

// Counts, while it lives, the paint, update-request and expose events of every object of the
// program: the drawing area's, and those of any other widget, each of whose repaints the GL
// widget's window composes again through the rasteriser.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget*) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose) ++count;
    return false;
  }
};

class IdleWindow : public ShownWindowBase {
 protected:
  // Waits until the drawing area has painted nothing for 300 ms (at most 10 s), then until
  // the GL driver has carried out every command it was given: on a loaded machine the frames
  // shown before a pause may still be on their way to the screen (the software rasteriser
  // draws them on threads of its own after the paint events have returned), and their drawing
  // is no idle cost.
  void WaitUntilPaintingSettles() {
    PaintCounter paints(area);
    QElapsedTimer waited;
    waited.start();
    int before = -1;
    while (paints.count != before && waited.elapsed() < 10000) {
      before = paints.count;
      QTest::qWait(300);
    }
    area->makeCurrent();
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) context->functions()->glFinish();
    area->doneCurrent();
  }
  // Processor seconds used by two seconds of event loop in which the drawing area painted
  // nothing (nor any other widget); `busy` names the threads that used them. A window in which
  // a frame shown before was still being painted (on a loaded machine the last frames of an animation can come
  // more than a second late: the software rasteriser's threads and the X event thread then
  // show up busy) measures that frame, not the idle program: it is measured again, up to five
  // times. A program that keeps painting paints in every window and fails.
  double IdleCost(std::string* busy = nullptr) {
    double used = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
      PaintCounter paints(area);
      const std::map<std::string, long> threadsBefore = ThreadTicks();
      const double before = ProcessorSeconds();
      QEventLoop loop;
      QTimer::singleShot(2000, &loop, &QEventLoop::quit);
      loop.exec();
      used = ProcessorSeconds() - before;
      if (busy) *busy = BusyThreads(threadsBefore, ThreadTicks());
      if (paints.count == 0) return used;
      if (busy) *busy += "  (" + std::to_string(paints.count) + " paints in this window)\n";
    }
    return used;
  }
  // A shown animated 2D graph of `frames` steps played at 100 frames per second.
  void ShowAnimation(int32_t frames) {
    AnimFrameCount = frames;
    auto g = GraphItem::Init(0, "", GraphKind::Function2DAnim, 1, "0", "x", "t*sin(x)", 1, 40, 0,
                             1, -3, 3, 4, 0, 0, 0xFF0000, 1, 4, 2, 2, false, false, false, 0);
    g->FunForm = 2;
    g->Animation = true;
    g->MaxT = 1;
    g->Show2DCurve = true;
    g->ID = ++LastGraphID;
    DocScene.FunSurfs.Add(g, std::to_string(g->ID));
    window->GraphListHost()->appendLine("二维曲线动画  y=t*sin(x)");
    window->GraphListHost()->checkLine(0);
    window->EnablePlayback();
    window->Player()->SetInterval(10);
  }
};

}  // namespace

// Once a spin has been stopped the program only waits for events: two seconds of idle
// event loop cost (next to) no processor time.
TEST_F(IdleWindow, IdleAfterASpinUsesNoProcessorTime) {
  window->mnuFileNew3D_Click();
  window->RunCommand("mnuViewRotate");
  const QPoint c(area->width() / 2, area->height() / 2);
  Send(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseMove, c + QPoint(25, 10), Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, c + QPoint(25, 10), Qt::LeftButton, Qt::NoButton);
  QTest::qWait(100);
  Send(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
  ASSERT_FALSE(area->spinTimer()->isActive());
  WaitUntilPaintingSettles();

  const double before = ProcessorSeconds();
  QEventLoop loop;
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  const double used = ProcessorSeconds() - before;
  // Idle measures well below a millisecond; a view that kept turning costs seconds. The
  // bound leaves room for a loaded machine.
  EXPECT_LT(used, 0.25) << "processor seconds used in 2 s of idle";
}


// A finished or paused animation leaves no timer running: the idle program then costs (next
// to) no processor time.
TEST_F(IdleWindow, FinishedOrPausedAnimationUsesNoProcessorTime) {
  ShowAnimation(5);
  window->RunCommand("mnuAniNormal");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Timer1()->isActive(); }, 10000));
  WaitUntilPaintingSettles();
  std::string busy;
  EXPECT_LT(IdleCost(&busy), 0.1) << "processor seconds used in 2 s after the animation finished, by\n"
                                  << busy;

  window->RunCommand("mnuAniRevRepeat");
  QTest::qWait(200);
  ASSERT_TRUE(window->Timer1()->isActive());
  window->RunCommand("mnuAniPause");
  ASSERT_FALSE(window->Timer1()->isActive());
  WaitUntilPaintingSettles();
  EXPECT_LT(IdleCost(&busy), 0.1) << "processor seconds used in 2 s of a paused animation, by\n" << busy;
}
