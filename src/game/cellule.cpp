// A picture cell of the board.
#include "game/cellule.h"

#include "game/grilleaccessible.h"
#include "plateforme/annonces.h"
#include "plateforme/images.h"
#include "plateforme/pressions.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

namespace {

bool retourne(int touche)
{
    return touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

// With Ctrl, only Home and End move the focus: over the whole board.
std::optional<clavier::Direction> direction(int touche, bool ctrl)
{
    if (ctrl) {
        if (touche == Qt::Key_Home)
            return clavier::Direction::Premiere;
        if (touche == Qt::Key_End)
            return clavier::Direction::Derniere;
        return std::nullopt;
    }
    switch (touche) {
    case Qt::Key_Right:
        return clavier::Direction::Droite;
    case Qt::Key_Left:
        return clavier::Direction::Gauche;
    case Qt::Key_Up:
        return clavier::Direction::Haut;
    case Qt::Key_Down:
        return clavier::Direction::Bas;
    case Qt::Key_Home:
        return clavier::Direction::DebutRangee;
    case Qt::Key_End:
        return clavier::Direction::FinRangee;
    case Qt::Key_PageUp:
        return clavier::Direction::PageHaut;
    case Qt::Key_PageDown:
        return clavier::Direction::PageBas;
    default:
        return std::nullopt;
    }
}

// Screen readers meet a card as a button that can be pressed.
// A push button, and a cell of the board's table.
class CelluleAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface
{
public:
    explicit CelluleAccessible(Cellule *c) : QAccessibleWidget(c, QAccessible::Button) {}
    QAccessibleInterface *parent() const override { return table(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return grilleaccessible::colonne(carte()); }
    int rowIndex() const override { return grilleaccessible::rangee(carte()); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }

    QAccessibleInterface *table() const override
    {
        // The board's QObject, beside the cells on the background.
        const QObject *fond = widget()->parent();
        if (!fond)
            return QAccessibleWidget::parent();
        const auto nom = QStringLiteral("Plateau");
        QObject *plateau = fond->findChild<QObject *>(nom, Qt::FindDirectChildrenOnly);
        if (!plateau)
            return QAccessibleWidget::parent();
        return QAccessible::queryAccessibleInterface(plateau);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Cellule *>(widget())->nom()
                                      : QAccessibleWidget::text(t);
    }
    // The keys take the focus to a card on the board, though Tab and the mouse never do.
    QAccessible::State state() const override
    {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.focusable = widget()->isEnabled() && widget()->isVisible();
        return etat;
    }
    QStringList actionNames() const override
    {
        if (widget()->isEnabled() && widget()->isVisible())
            return {pressAction()};
        return {};
    }
    void doAction(const QString &action) override
    {
        // After the reader's call has returned: the win's box must not hold the reader. Input like
        // a click, held back as a click is while a sound is waited for, and kept from a board
        // that a box blocks.
        if (action == pressAction()) {
            auto *cellule = static_cast<Cellule *>(widget());
            pressions::presser(cellule, cellule, [cellule] { cellule->activer(); });
        }
    }

private:
    int carte() const { return static_cast<const Cellule *>(widget())->index(); }
};

QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("Cellule"))
        return new CelluleAccessible(static_cast<Cellule *>(objet));
    return nullptr;
}

} // namespace

Cellule::Cellule(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    static const bool installee = (QAccessible::installFactory(fabriqueAccessible), true);
    Q_UNUSED(installee);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Cellule::activer()
{
    // As the mouse, which cannot reach a card that has left the board or is frozen.
    if (!isEnabled() || !isVisible())
        return;
    emit appuyee(m_index);
    emit relachee(m_index);
}

void Cellule::nommer(const QString &nom, bool signaler)
{
    if (nom == m_nom)
        return;
    m_nom = nom;
    if (!signaler || (window()->focusWidget() == this && !annonces::nomDuFocusDit()))
        return;
    QAccessibleEvent changement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changement);
}

bool Cellule::chargerImage(const QString &fichier, Remplacant remplacant, int numero,
                           bool *tropDeFichiers)
{
    m_fichier = fichier;
    m_image = images::charger(fichier, devicePixelRatioF(), tropDeFichiers);
    m_remplacant = remplacant;
    m_numero = numero;
    update();
    return !m_image.isNull();
}

void Cellule::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect interieur = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), Qt::black);
    if (!m_image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() > 1);
        p.drawPixmap(interieur, m_image);
        return;
    }
    switch (m_remplacant) {
    case Remplacant::Dos:
    case Remplacant::DosAppuye: {
        const bool appuye = m_remplacant == Remplacant::DosAppuye;
        p.fillRect(interieur, appuye ? QColor(0, 0, 96) : QColor(0, 0, 160));
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawRect(interieur.adjusted(3, 3, -4, -4));
        p.drawLine(interieur.topLeft() + QPoint(3, 3), interieur.bottomRight() - QPoint(4, 4));
        p.drawLine(interieur.topRight() + QPoint(-4, 3), interieur.bottomLeft() + QPoint(3, -4));
        break;
    }
    case Remplacant::Face: {
        p.fillRect(interieur, Qt::white);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(interieur.height() / 2);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(interieur, Qt::AlignCenter, QString::number(m_numero));
        break;
    }
    case Remplacant::Aucun:
        p.fillRect(interieur, QColor(192, 192, 192));
        break;
    }
}

void Cellule::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    emit appuyee(m_index);
}

void Cellule::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    emit relachee(m_index);
}

void Cellule::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers modificateurs = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modificateurs == Qt::ControlModifier;
    if (modificateurs != Qt::NoModifier && !ctrl) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (!ctrl && retourne(e->key())) {
        e->accept();
        // A key held down repeats its press: the card is pressed once, as by a long press of
        // the mouse, and a second key changes nothing until the first is released.
        if (e->isAutoRepeat() || m_toucheTenue)
            return;
        m_toucheTenue = e->key();
        emit appuyee(m_index);
        return;
    }
    if (const auto d = direction(e->key(), ctrl)) {
        e->accept();
        // The card pressed keeps the focus until its key is released, as it keeps the mouse.
        if (!m_toucheTenue)
            emit fleche(m_index, *d);
        return;
    }
    QWidget::keyPressEvent(e);
}

void Cellule::keyReleaseEvent(QKeyEvent *e)
{
    if (e->isAutoRepeat() || e->key() != m_toucheTenue) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    e->accept();
    relacherTouche();
}

void Cellule::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    // The held key's release will reach another control: the card takes it now, as a mouse
    // release always reaches the card pressed.
    if (m_toucheTenue)
        relacherTouche();
}

void Cellule::relacherTouche()
{
    m_toucheTenue = 0;
    emit relachee(m_index);
}

bool Cellule::focusNextPrevChild(bool suivant)
{
    // Tab from a card leaves the board; Qt also asks this of a card hidden or disabled with the
    // focus.
    emit sortie(suivant);
    return true;
}
