// The floor of the start-up figures: the least a Qt Widgets program does to show a window.
// usage: bench_plancher LARGEUR HAUTEUR X Y [--texte | --horloge], the main window's size and
// place in pixels. --texte adds one line of text, so that the floor pays for the font database
// too; --horloge makes that line a clock rewritten every 900 ms, the floor of the game's idle.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = QCoreApplication::arguments();
    auto nombre = [&args](int i, int defaut) { return args.size() > i ? args[i].toInt() : defaut; };

    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Plancher Qt"));
    fenetre.setGeometry(nombre(3, 65), nombre(4, 92), nombre(1, 537), nombre(2, 342));
    const bool horloge = args.contains(QStringLiteral("--horloge"));
    QTimer minuterie;
    QElapsedTimer depuis;
    if (horloge || args.contains(QStringLiteral("--texte"))) {
        auto *texte = new QLabel(QStringLiteral("0:00:00"), &fenetre);
        texte->setGeometry(436, 175, 87, 33);
        if (horloge) {
            depuis.start();
            QObject::connect(&minuterie, &QTimer::timeout, texte, [texte, &depuis] {
                texte->setText(QTime(0, 0)
                                   .addMSecs(int(depuis.elapsed()))
                                   .toString(QStringLiteral("h:mm:ss")));
            });
            minuterie.start(900);
        }
    }
    fenetre.show();
    return app.exec();
}
