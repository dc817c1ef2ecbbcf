// Renders the main window, as it opens, to a PNG file: the picture in the README.
//
//   QT_QPA_PLATFORM=offscreen render_main_window out.png [width height]
#include "app/quillmere.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_main_window out.png [width height]\n");
        return 2;
    }
    quillmere window;
    if (argc >= 4) window.SetRect({0, 0, std::atoi(argv[2]), std::atoi(argv[3])});
    window.criteria.SetText("Ballymore");
    window.Open();
    QApplication::processEvents();
    if (!window.Widget()->grab().save(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    window.Close();
    return 0;
}
