// Building the About window and running its slide.
#include "about/aboutbox.h"

#include "about/patienter.h"
#include "plateforme/controles.h"
#include "plateforme/fenetres.h"
#include "plateforme/images.h"
#include "plateforme/placement.h"
#include "plateforme/polices.h"
#include "socle/twips.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <string_view>
#include <utility>

namespace {

// Places in twips; the labels' are within the inside of Picture1, the others within the window.
constexpr std::array<twips::Place, 9> places{{
    {"Picture1", 810, 780, 3375, 1320},
    {"Label2", 75, 75, 2775, 240},
    {"Label3", 180, 420, 2775, 240},
    {"Label4", 120, 825, 2775, 240},
    {"Label5", 1020, 2175, 3015, 1800},
    {"Picture2", 1035, 4080, 1725, 2235},
    {"Image1", 315, 4305, 480, 480},
    {"Image2", 3540, 4275, 480, 480},
    {"BTN_OK", 3105, 5340, 1560, 705},
}};

constexpr QRect fenetre = twips::rect(2145, 435, 4875, 6315);

constexpr QRgb vertPale = qRgb(192, 255, 192);
constexpr QRgb cyanPale = qRgb(192, 255, 255);
constexpr QRgb faceBouton = qRgb(192, 192, 192);

template<typename Controle> Controle *creer(QWidget *parent, std::string_view nom)
{
    return controles::creer<Controle>(parent, places, nom);
}

// A picture box that can take the focus: QLabel itself shows nothing of it. The style's ring goes
// over the picture's edge, inside the border.
class ImageFocus : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *evenement) override
    {
        QLabel::paintEvent(evenement);
        if (!hasFocus())
            return;
        QPainter p(this);
        QStyleOptionFocusRect anneau;
        anneau.initFrom(this);
        anneau.rect = contentsRect();
        // A picture has no one colour of its own.
        anneau.backgroundColor = Qt::transparent;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &anneau, &p, this);
    }
};

// The classic single border: one black line.
void encadrer(QFrame *controle)
{
    controle->setFrameStyle(QFrame::Box | QFrame::Plain);
    controle->setLineWidth(1);
    controles::colorer(controle, QPalette::WindowText, Qt::black);
}

// A screen reader reads a dialog's text when it opens; a plain window only gets its title said.
QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("AboutBox"))
        return new QAccessibleWidget(static_cast<QWidget *>(objet), QAccessible::Dialog);
    return nullptr;
}

} // namespace

AboutBox *AboutBox::ouvrir(QPointer<AboutBox> &ouverte)
{
    // A closed window stays hidden until its deletion comes round; it is not open any more.
    if (ouverte && ouverte->isVisible()) {
        ouverte->setWindowState(ouverte->windowState() & ~Qt::WindowMinimized);
    } else {
        // Owned by its own close: Qt::WA_DeleteOnClose deletes it.
        ouverte = new AboutBox;
        ouverte->show();
    }
    ouverte->raise();
    ouverte->activateWindow();
    return ouverte;
}

AboutBox::AboutBox()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    static const bool installee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(installee);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Paironde v2.0"));
    setGeometry(fenetre);
    // On a screen smaller than the window, its content scrolls inside the window that fits.
    QWidget *fond = this;
    const QSize tenue = placement::tailleTenue(this, fenetre.size());
    if (tenue != fenetre.size()) {
        fond = new QWidget;
        auto *disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(QMargins());
        disposition->addWidget(placement::defilement(fond, fenetre.size()));
        controles::remplir(fond, vertPale);
    }
    setFixedSize(tenue);
    placement::ajuster(this);
    fenetres::refuserEtats(this, Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    controles::remplir(this, vertPale);
    polices::charger();
    setFont(polices::police(polices::Famille::System, 9.75, true));

    m_minuterie = new QTimer(this);
    m_minuterie->setObjectName(QStringLiteral("glissement"));
    m_minuterie->setTimerType(Qt::PreciseTimer);
    m_minuterie->setInterval(periodeImage);
    connect(m_minuterie, &QTimer::timeout, this, &AboutBox::imageSuivante);

    creerControles(fond);
    Form_Load();
}

void AboutBox::creerControles(QWidget *fond)
{
    Picture1 = creer<QFrame>(fond, "Picture1");
    encadrer(Picture1);
    Picture1->setEnabled(false);
    m_dedansPicture1 = new QWidget(Picture1);
    m_dedansPicture1->setGeometry(Picture1->contentsRect());
    controles::remplir(m_dedansPicture1, cyanPale);

    const std::array lignes{
        std::pair{&Label2, "Label2"},
        std::pair{&Label3, "Label3"},
        std::pair{&Label4, "Label4"},
    };
    for (const auto &[label, nom] : lignes) {
        *label = creer<QLabel>(m_dedansPicture1, nom);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        controles::remplir(*label, cyanPale);
        controles::colorer(*label, QPalette::WindowText, Qt::black);
    }
    Label2->setText(QStringLiteral("Paironde v2.0"));
    Label3->setText(tr("Le jeu des paires"));
    Label4->setText(QStringLiteral("Tobrel KANDIZ"));
    // The panel's lines are said once, in the contact text that repeats them: a label that
    // labels a control is not read as the window's text.
    for (QLabel *ligne : {Label2, Label3, Label4})
        ligne->setBuddy(Picture1);

    Label5 = creer<QLabel>(fond, "Label5");
    // A frame would be drawn in the text's blue; the border is black.
    Label5->setStyleSheet(QStringLiteral("QLabel { background-color: white; color: rgb(0, 0, 192);"
                                         " border: 1px solid black; }"));
    Label5->setFont(polices::police(polices::Famille::MsSansSerif, 8.25));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setWordWrap(true);
    Label5->setText(tr("Paironde v2.0\n"
                       "Le jeu des paires\n"
                       "\n"
                       "Écrit par Tobrel KANDIZ\n"
                       "\n"
                       "Dessins et sons : faits par le programme lui-même\n"
                       "Logiciel libre, sans garantie"));

    Picture2 = creer<ImageFocus>(fond, "Picture2");
    encadrer(Picture2);
    controles::remplir(Picture2, faceBouton);
    // A picture box shows its picture at its own size from the top left, cut at the border.
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    Picture2->setAccessibleName(tr("Un éventail de cartes du jeu"));

    Image1 = creer<QLabel>(fond, "Image1");
    Image2 = creer<QLabel>(fond, "Image2");
    for (QLabel *image : {Image1, Image2})
        image->setScaledContents(true);
    Image1->setAccessibleName(tr("Une carte face visible"));
    Image2->setAccessibleName(tr("Une carte face cachée"));

    BTN_OK = creer<QPushButton>(fond, "BTN_OK");
    BTN_OK->setText(tr("OK"));
    BTN_OK->setFont(polices::police(polices::Famille::MsSansSerif, 8.25));
    BTN_OK->installEventFilter(this);
    connect(BTN_OK, &QPushButton::clicked, this, &AboutBox::BTN_OK_Click);

    setTabOrder(BTN_OK, Picture2);
    BTN_OK->setFocus();
}

void AboutBox::Form_Load()
{
    const qreal ratio = devicePixelRatio();
    setWindowIcon(fenetres::iconeProgramme(images::charger(QStringLiteral("Paironde.Ico"), 1)));
    Picture2->setPixmap(images::charger(QStringLiteral("Apropos.Bmp"), ratio));
    Image1->setPixmap(images::charger(QStringLiteral("Apropos1.Ico"), ratio));
    Image2->setPixmap(images::charger(QStringLiteral("Apropos2.Ico"), ratio));
    // The slide starts with all three labels outside the visible part of the panel.
    placerLabels();
}

void AboutBox::BTN_OK_GotFocus()
{
    // Labels already in place end the slide at once.
    if (!m_glissement.fini() && !m_minuterie->isActive())
        m_minuterie->start();
}

void AboutBox::BTN_OK_Click()
{
    close();
}

void AboutBox::BTN_OK_KeyPress()
{
    close();
}

void AboutBox::imageSuivante()
{
    if (m_glissement.avancer())
        placerLabels();
    if (m_glissement.fini())
        m_minuterie->stop();
    // Each step is drawn before the next, as the labels slide in. The events run here may
    // close the window, so nothing of it is touched after.
    Patienter(1);
}

void AboutBox::placerLabels()
{
    using Ligne = Glissement::Ligne;
    for (const auto &[label, ligne] :
         {std::pair{Label2, Ligne::Label2}, std::pair{Label3, Ligne::Label3},
          std::pair{Label4, Ligne::Label4}})
        label->move(twips::enPixels(m_glissement.gauche(ligne)), label->y());
}

bool AboutBox::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == BTN_OK) {
        if (evenement->type() == QEvent::FocusIn) {
            BTN_OK_GotFocus();
        } else if (evenement->type() == QEvent::KeyPress) {
            const auto *touche = static_cast<QKeyEvent *>(evenement);
            // Tab and Backtab carry a character too, but they move the focus to Picture2.
            const bool focus = touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab;
            // Qt gives Alt with a letter the letter's text; on the classic platform that press
            // is a menu accelerator and types nothing.
            const bool accelerateur = touche->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
            if (!focus && !accelerateur && !touche->text().isEmpty()) {
                BTN_OK_KeyPress();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void AboutBox::closeEvent(QCloseEvent *evenement)
{
    // The window is deleted soon after; nothing of the slide may outlive the close.
    m_minuterie->stop();
    QWidget::closeEvent(evenement);
}
