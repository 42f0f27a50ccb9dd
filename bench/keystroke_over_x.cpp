// A keystroke as a user meets it, on a real X server: the time from the key press the server
// hands the program to the first pixels of its answer on the server's screen. In the city
// window's "Ville" field the answer is the place list; beside it, the same keystroke in a bare
// QLineEdit, whose answer is the letter itself, is the toolkit's floor. Prints, as
// "city<TAB>nanoseconds" and "bare<TAB>nanoseconds", the median of many keystrokes.
//
// The program watches the screen through a connection of its own: a request for the pixels is
// answered only after the server has drawn everything asked of it before, so the first answer
// that differs is the first moment the new pixels are there.
#include "city_window.h"
#include "main/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int keystrokes = 41;
constexpr xcb_keysym_t letterP = 0x70;

// The X connection the measurement watches and types through, apart from Qt's own.
class Screen {
public:
    Screen() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
        if (!mapping) {
            return;
        }
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int i = 0; i < count * mapping->keysyms_per_keycode; ++i) {
            if (symbols[i] == letterP) {
                keycode_ = static_cast<xcb_keycode_t>(setup->min_keycode +
                                                      i / mapping->keysyms_per_keycode);
                break;
            }
        }
        std::free(mapping);
    }
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ready() const { return keycode_ != 0; }

    // The pixels of a part of the screen, as the server holds them now.
    std::vector<std::uint8_t> pixels(const QRect& area) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                          static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                          static_cast<std::uint16_t>(area.width()),
                          static_cast<std::uint16_t>(area.height()), ~0U),
            nullptr);
        std::vector<std::uint8_t> data;
        if (reply) {
            const std::uint8_t* bytes = xcb_get_image_data(reply);
            data.assign(bytes, bytes + xcb_get_image_data_length(reply));
            std::free(reply);
        }
        return data;
    }

    // Sends the window a press (or a release) of "p", through the server.
    void key(xcb_window_t window, bool press) {
        xcb_key_press_event_t event{};
        event.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        event.detail = keycode_;
        event.time = XCB_CURRENT_TIME;
        event.root = root_;
        event.event = window;
        event.same_screen = 1;
        xcb_send_event(connection_, 0, window,
                       press ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_keycode_t keycode_ = 0;
};

// The median time from the key press to the first change of `watched` on the screen, the field
// emptied and the program left idle before each keystroke.
double medianKeystroke(Screen& screen, QLineEdit* field, const QRect& watched) {
    std::vector<double> times;
    const auto window = static_cast<xcb_window_t>(field->window()->winId());
    for (int n = 0; n < keystrokes; ++n) {
        field->clear();
        if (QCompleter* completer = field->completer()) {
            completer->popup()->hide();
        }
        field->window()->activateWindow();
        field->setFocus();
        QTest::qWait(100);
        const std::vector<std::uint8_t> before = screen.pixels(watched);
        const auto start = std::chrono::steady_clock::now();
        screen.key(window, true);
        const auto deadline = start + std::chrono::seconds(2);
        while (screen.pixels(watched) == before) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            QCoreApplication::processEvents();
        }
        times.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count());
        screen.key(window, false);
        QTest::qWait(20);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Just below the field, where the place list opens.
QRect firstRowOfTheList(const QLineEdit* field) {
    const QPoint corner = field->mapToGlobal(QPoint(2, field->height() + 2));
    return {corner, QSize(field->width() - 4, 12)};
}

QRect insideTheField(const QLineEdit* field) {
    return {field->mapToGlobal(QPoint(2, 2)), field->size() - QSize(4, 4)};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Screen screen;
    if (!screen.ready()) {
        std::fputs("keystroke_over_x: no X server, or no key for p\n", stderr);
        return 1;
    }

    auto mainWindow = std::make_unique<orvaline::Form1>();
    mainWindow->show();
    mainWindow->MnuVille_Click();
    QWidget* form4 = findCityWindow();
    auto* ville = form4 ? form4->findChild<QLineEdit*>(QStringLiteral("ville")) : nullptr;
    if (!ville || !QTest::qWaitForWindowExposed(form4)) {
        std::fputs("keystroke_over_x: the city window did not open\n", stderr);
        return 1;
    }
    const double city = medianKeystroke(screen, ville, firstRowOfTheList(ville));
    mainWindow.reset();

    QWidget bareWindow;
    auto* bare = new QLineEdit(&bareWindow);
    bare->setGeometry(10, 10, 200, 24);
    bareWindow.resize(220, 44);
    bareWindow.show();
    if (!QTest::qWaitForWindowExposed(&bareWindow)) {
        std::fputs("keystroke_over_x: the bare window did not open\n", stderr);
        return 1;
    }
    const double floor = medianKeystroke(screen, bare, insideTheField(bare));
    if (city < 0 || floor < 0) {
        std::fputs("keystroke_over_x: a keystroke changed nothing on the screen\n", stderr);
        return 1;
    }
    std::printf("city\t%.0f\nbare\t%.0f\n", city, floor);
    return 0;
}
