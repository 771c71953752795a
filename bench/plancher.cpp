// The floor of the start-up figures: the least a Qt Widgets program does to show a window.
// usage: bench_plancher LARGEUR HAUTEUR X Y [--texte | --horloge | --controles], the main
// window's size and place in pixels. --texte adds one line of text, so that the floor pays for
// the font database too; --horloge makes that line a clock rewritten every 900 ms, the floor of
// the game's idle; --controles adds the kinds and numbers of controls the game shows (a menu bar
// of eleven entries, two push buttons, a check box, two option buttons, six labels, forty
// 32x32 pictures and a background picture the window's size), the pictures drawn in memory:
// what Qt itself costs for such a window, no file read.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

void ajouterControles(QMainWindow &fenetre)
{
    QMenu *jeu = fenetre.menuBar()->addMenu(QStringLiteral("&Jeu"));
    for (const char *entree : {"Recommencer", "Trichier", "Facile", "Difficile", "Quitter"})
        jeu->addAction(QString::fromUtf8(entree));
    jeu->addSeparator();
    QMenu *aide = fenetre.menuBar()->addMenu(QStringLiteral("&?"));
    aide->addAction(QStringLiteral("A propos"));
    aide->addSeparator();
    aide->addAction(QStringLiteral("Aide       F1"));

    auto *fond = new QLabel;
    QPixmap texture(fenetre.width(), fenetre.height() - 18);
    texture.fill(QColor(160, 160, 160));
    {
        QPainter p(&texture);
        for (int y = 0; y < texture.height(); y += 24)
            for (int x = (y / 24 % 2) * 24; x < texture.width(); x += 48)
                p.fillRect(x, y, 46, 22, QColor(190, 190, 190));
    }
    fond->setPixmap(texture);
    fenetre.setCentralWidget(fond);

    for (int c = 0; c < 40; ++c) {
        QPixmap image(32, 32);
        image.fill(QColor::fromHsv(c * 9, 200, 200));
        auto *carte = new QLabel(fond);
        carte->setPixmap(image);
        carte->setGeometry(10 + c % 8 * 48, 10 + c / 8 * 48, 32, 32);
    }
    auto *recommencer = new QPushButton(QStringLiteral("Recommencer"), fond);
    recommencer->setGeometry(79, 251, 89, 33);
    auto *tricher = new QPushButton(QStringLiteral("Tricher"), fond);
    tricher->setGeometry(227, 252, 65, 33);
    auto *difficile = new QRadioButton(QStringLiteral("Difficile"), fond);
    difficile->setGeometry(410, 25, 65, 25);
    auto *facile = new QRadioButton(QStringLiteral("Facile"), fond);
    facile->setGeometry(477, 25, 57, 25);
    facile->setChecked(true);
    auto *pause = new QCheckBox(QStringLiteral("Pause"), fond);
    pause->setGeometry(442, 60, 65, 30);
    int y = 90;
    for (const char *texte : {"0", "Pts", "Coup 0", "0:00:00", "", ""}) {
        auto *etiquette = new QLabel(QString::fromUtf8(texte), fond);
        etiquette->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        etiquette->setGeometry(436, y, 87, 33);
        y += 40;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = QCoreApplication::arguments();
    auto nombre = [&args](int i, int defaut) { return args.size() > i ? args[i].toInt() : defaut; };

    // The floor itself is a bare QWidget; the game's controls need a main window for the menu bar.
    const bool controles = args.contains(QStringLiteral("--controles"));
    std::unique_ptr<QWidget> principale;
    if (controles)
        principale = std::make_unique<QMainWindow>();
    else
        principale = std::make_unique<QWidget>();
    QWidget &fenetre = *principale;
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
    if (controles)
        ajouterControles(static_cast<QMainWindow &>(fenetre));
    fenetre.show();
    return app.exec();
}
