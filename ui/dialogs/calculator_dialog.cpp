#include "ui/dialogs/calculator_dialog.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace zentrel {

namespace {

// Where each button sits in the grid; "=" spans the last column of the digit rows.
struct Cell {
    CalculatorKey key;
    int row;
    int column;
};

constexpr Cell kCells[] = {
    {CalculatorKey::MemoryClear, 0, 0}, {CalculatorKey::MemoryRecall, 0, 1}, {CalculatorKey::MemoryStore, 0, 2},
    {CalculatorKey::MemoryAdd, 0, 3},   {CalculatorKey::MemorySubtract, 0, 4},
    {CalculatorKey::Clear, 1, 0},       {CalculatorKey::ClearEntry, 1, 1},   {CalculatorKey::Backspace, 1, 2},
    {CalculatorKey::SquareRoot, 1, 3},  {CalculatorKey::Percent, 1, 4},
    {CalculatorKey::Digit7, 2, 0},      {CalculatorKey::Digit8, 2, 1},       {CalculatorKey::Digit9, 2, 2},
    {CalculatorKey::Divide, 2, 3},
    {CalculatorKey::Digit4, 3, 0},      {CalculatorKey::Digit5, 3, 1},       {CalculatorKey::Digit6, 3, 2},
    {CalculatorKey::Multiply, 3, 3},
    {CalculatorKey::Digit1, 4, 0},      {CalculatorKey::Digit2, 4, 1},       {CalculatorKey::Digit3, 4, 2},
    {CalculatorKey::Subtract, 4, 3},
    {CalculatorKey::Digit0, 5, 0},      {CalculatorKey::Point, 5, 1},        {CalculatorKey::ChangeSign, 5, 2},
    {CalculatorKey::Add, 5, 3},
    {CalculatorKey::Equals, 2, 4},
};
constexpr int kEqualsRowSpan = 4;

// Caption and spoken name of a key; the point's caption is the locale's separator.
struct Label {
    QString text;
    QString accessibleName;
};

Label labelOf(CalculatorKey key, const QString& decimalSeparator) {
    switch (key) {
        case CalculatorKey::Point:
            return {decimalSeparator, decimalSeparator == QStringLiteral(",") ? QStringLiteral("virgule")
                                                                              : QStringLiteral("point")};
        case CalculatorKey::Add: return {QStringLiteral("+"), QStringLiteral("plus")};
        case CalculatorKey::Subtract: return {QStringLiteral("−"), QStringLiteral("moins")};
        case CalculatorKey::Multiply: return {QStringLiteral("×"), QStringLiteral("multiplié par")};
        case CalculatorKey::Divide: return {QStringLiteral("÷"), QStringLiteral("divisé par")};
        case CalculatorKey::Equals: return {QStringLiteral("="), QStringLiteral("égal")};
        case CalculatorKey::ChangeSign: return {QStringLiteral("±"), QStringLiteral("changer de signe")};
        case CalculatorKey::Percent: return {QStringLiteral("%"), QStringLiteral("pour cent")};
        case CalculatorKey::SquareRoot: return {QStringLiteral("√"), QStringLiteral("racine carrée")};
        case CalculatorKey::Clear: return {QStringLiteral("C"), QStringLiteral("effacer tout")};
        case CalculatorKey::ClearEntry: return {QStringLiteral("CE"), QStringLiteral("effacer l'entrée")};
        case CalculatorKey::Backspace: return {QStringLiteral("←"), QStringLiteral("effacer le dernier chiffre")};
        case CalculatorKey::MemoryClear: return {QStringLiteral("MC"), QStringLiteral("effacer la mémoire")};
        case CalculatorKey::MemoryRecall: return {QStringLiteral("MR"), QStringLiteral("rappeler la mémoire")};
        case CalculatorKey::MemoryAdd: return {QStringLiteral("M+"), QStringLiteral("ajouter à la mémoire")};
        case CalculatorKey::MemorySubtract:
            return {QStringLiteral("M−"), QStringLiteral("soustraire de la mémoire")};
        case CalculatorKey::MemoryStore: return {QStringLiteral("MS"), QStringLiteral("mettre en mémoire")};
        default: {
            const QString digit = QString::number(static_cast<int>(key) - static_cast<int>(CalculatorKey::Digit0));
            return {digit, digit};
        }
    }
}

// The key a typed character stands for, if any.
std::optional<CalculatorKey> keyOfCharacter(QChar c) {
    if (c.isDigit() && c.digitValue() >= 0 && c.digitValue() <= 9) return digitKey(c.digitValue());
    switch (c.unicode()) {
        case u'.':
        case u',': return CalculatorKey::Point;
        case u'+': return CalculatorKey::Add;
        case u'-':
        case u'−': return CalculatorKey::Subtract;
        case u'*':
        case u'×': return CalculatorKey::Multiply;
        case u'/':
        case u'÷': return CalculatorKey::Divide;
        case u'=': return CalculatorKey::Equals;
        case u'%': return CalculatorKey::Percent;
        default: return std::nullopt;
    }
}

}  // namespace

CalculatorDialog::CalculatorDialog(QWidget* parent)
    : QDialog(parent), m_decimalSeparator(locale().decimalPoint()) {
    setWindowTitle(QStringLiteral("Calculator"));
    setAccessibleName(QStringLiteral("Calculator"));
    setModal(true);

    m_display = new QLineEdit(this);
    m_display->setObjectName(QStringLiteral("display"));
    m_display->setAccessibleName(QStringLiteral("Affichage"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keys typed anywhere in the dialog reach the calculator, not the display.
    m_display->setFocusPolicy(Qt::NoFocus);
    QFont displayFont = m_display->font();
    displayFont.setPointSizeF(displayFont.pointSizeF() * 1.5);
    m_display->setFont(displayFont);

    m_memoryIndicator = new QLabel(this);
    m_memoryIndicator->setObjectName(QStringLiteral("memoryIndicator"));
    m_memoryIndicator->setAccessibleName(QStringLiteral("Mémoire"));
    m_memoryIndicator->setMinimumWidth(m_memoryIndicator->fontMetrics().horizontalAdvance(QStringLiteral("MM")));

    auto* grid = new QGridLayout;
    for (const Cell& cell : kCells) {
        const Label label = labelOf(cell.key, m_decimalSeparator);
        auto* pushButton = new QPushButton(label.text, this);
        pushButton->setAccessibleName(label.accessibleName);
        pushButton->setToolTip(label.accessibleName);
        // Enter means "=", whichever button has the focus.
        pushButton->setAutoDefault(false);
        pushButton->setMinimumSize(44, 34);
        pushButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(pushButton, &QPushButton::clicked, this, [this, key = cell.key] { press(key); });
        grid->addWidget(pushButton, cell.row, cell.column, cell.key == CalculatorKey::Equals ? kEqualsRowSpan : 1, 1);
        m_buttons.emplace(cell.key, pushButton);
    }

    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = closeBox->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setAutoDefault(false);
    connect(closeBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* displayRow = new QHBoxLayout;
    displayRow->addWidget(m_memoryIndicator);
    displayRow->addWidget(m_display, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(displayRow);
    layout->addLayout(grid, 1);
    layout->addWidget(closeBox);

    m_buttons.at(CalculatorKey::Equals)->setFocus();
    press(CalculatorKey::Clear);
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    std::optional<CalculatorKey> key;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: key = CalculatorKey::Equals; break;
        case Qt::Key_Backspace: key = CalculatorKey::Backspace; break;
        case Qt::Key_Delete: key = CalculatorKey::ClearEntry; break;
        default:
            if (event->text().size() == 1) key = keyOfCharacter(event->text().front());
            break;
    }
    if (!key || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QDialog::keyPressEvent(event);  // Escape closes
        return;
    }
    press(*key);
    event->accept();
}

void CalculatorDialog::press(CalculatorKey key) {
    m_engine.press(key);
    m_display->setText(QString::fromStdString(m_engine.displayText(m_decimalSeparator.toStdString())));
    m_memoryIndicator->setText(m_engine.hasMemory() ? QStringLiteral("M") : QString());
    m_memoryIndicator->setAccessibleDescription(m_engine.hasMemory() ? QStringLiteral("un nombre est en mémoire")
                                                                     : QStringLiteral("mémoire vide"));
}

int execCalculator(QWidget* parent) {
    CalculatorDialog dialog(parent);
    return dialog.exec();
}

}  // namespace zentrel
