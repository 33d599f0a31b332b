/*
 * Builds a three-tab window where the user chooses which columns of a source list model to print
 * and how to print them, then checks the choices and turns the controls into a ReportRequest for
 * buildReport. The constructor builds every tab, then startUp fills the column and statistics
 * lists from a ReportSource and loads stored settings when the store marks them saved.
 * openReportSettings then writes the four texts over whatever was loaded. The statistics list is
 * derived state: it is rebuilt from the ticked print columns plus the formula columns whenever the
 * totals tab is shown, a formula is replaced or the select-all box is clicked. requestPreview
 * validates, saves or forgets the settings, validates again, and only then builds.
 */
#include "composer/reports/report_settings_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "composer/platform/system/services.h"
#include "composer/platform/text/date_text.h"
#include "composer/platform/text/text_numbers.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/reports/formula_window.h"
#include "composer/reports/grid/report_paper.h"
#include "composer/reports/line_style_icons.h"
#include "composer/reports/report_source.h"

namespace cm {

namespace {

// The window last opened by openReportSettings. QPointer turns null once the window is deleted
// after close (WA_DeleteOnClose), so the check before closing never touches a freed window.
QPointer<ReportSettingsWindow> openWindow;

// Shown beside both decimals fields; the range matches the bounds that decimals() accepts.
const QString kDecimalsHint = QStringLiteral("( -3至3 )");
// The position in this array is the combo index, which is stored as pageNumberPosition and sent in
// the request, so reordering it changes the meaning of stored values.
const char16_t* const kPageNumberPositions[] = {u"无页号", u"上左", u"上中", u"上右",
                                                u"下左",   u"下中", u"下右"};

// Returns the same pointer, so a control can be created, named and assigned in a single
// expression.
template <typename T>
T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLineEdit* edit(const QString& name) { return named(new QLineEdit, name); }

QCheckBox* box(const QString& name, const QString& caption) {
    return named(new QCheckBox(caption), name);
}

QRadioButton* radio(const QString& name, const QString& caption) {
    return named(new QRadioButton(caption), name);
}

// Ticked or not, every item of a checkable list.
void tickAll(QListWidget* list, bool ticked) {
    for (int i = 0; i < list->count(); ++i) {
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// The list takes ownership through the parent argument; the Qt::ItemIsUserCheckable flag lets the
// user tick the item by hand.
void addUnticked(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

// Texts come back in list order; an empty result is what requestPreview refuses in statistics
// mode.
QStringList tickedTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked) {
            texts.append(list->item(i)->text());
        }
    }
    return texts;
}

// The number a decimals field asks for, when it lies from -3 to 3.
std::optional<int> decimals(const QLineEdit* field) {
    const double value = numberFromText(field->text());
    if (value < -3 || value > 3) {
        return std::nullopt;
    }
    // Both bounds are inclusive: -3 and 3 pass, while -3.5 or 4 give nullopt, which callers treat
    // as a refusal.
    return static_cast<int>(truncToInteger(value));
}

}  // namespace

// Tabs are added in the order of the Tab enum (BasicTab 0, ColumnsTab 1, TotalsTab 2); refuse and
// showAgain pass these enum values as indexes.
ReportSettingsWindow::ReportSettingsWindow(QWidget* sourceWindow,
                                           const QAbstractItemModel& sourceList, Services& services)
    : sourceWindow_(sourceWindow), source_(sourceList), services_(services) {
    setObjectName(QStringLiteral("ReportSettingsWindow"));
    setWindowTitle(QStringLiteral("Barcode Vexel 报表打印设置:"));
    // Every close destroys the window, so Cancel, destruction of the list and a later
    // openReportSettings all end it for good.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    // The list belongs to its window; without it there is nothing to report.
    connect(&sourceList, &QObject::destroyed, this, &QWidget::close);

    tabs_ = named(new QTabWidget, QStringLiteral("选择夹1"));
    tabs_->addTab(basicTab(), QStringLiteral("基本设置"));
    tabs_->addTab(columnsTab(), QStringLiteral("行列设置"));
    tabs_->addTab(totalsTab(), QStringLiteral("统计/颜色"));
    // Rebuilding each time the totals tab comes up keeps the statistics list in step with column
    // ticks and formulas changed on the other tabs; ticks made earlier in the list are lost.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == TotalsTab) {
            rebuildStatisticsList();
        }
    });

    // Read only in requestPreview, where it decides between saving and forgetting the settings.
    keep_ = box(QStringLiteral("保存配置"), QStringLiteral("保存配置"));
    auto* preview =
        named(new QPushButton(QStringLiteral("打印预览(&V)")), QStringLiteral("打印预览"));
    auto* cancel = named(new QPushButton(QStringLiteral("取消(&Q)")), QStringLiteral("取消"));
    connect(preview, &QPushButton::clicked, this, [this] { requestPreview(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(keep_);
    buttons->addStretch(1);
    buttons->addWidget(preview);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // Must come last: startUp fills columns_ and statisticsList_, and loadSettings writes to
    // controls from all three tabs.
    startUp();
}

// Creates and assigns the basic-tab fields; this must run before startUp, which writes into them.
QWidget* ReportSettingsWindow::basicTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    title_ = edit(QStringLiteral("标题"));
    header_ = edit(QStringLiteral("页眉"));
    footer_ = edit(QStringLiteral("页脚"));
    remark_ = named(new QPlainTextEdit, QStringLiteral("备注"));
    remark_->setMaximumHeight(60);
    auto* font = named(new QPushButton(QStringLiteral("标题字体设置")), QStringLiteral("字体"));
    connect(font, &QPushButton::clicked, this, &ReportSettingsWindow::chooseTitleFont);
    grid->addWidget(new QLabel(QStringLiteral("打印标题:")), 0, 0);
    grid->addWidget(title_, 0, 1);
    grid->addWidget(font, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("页眉:")), 1, 0);
    grid->addWidget(header_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("页脚:")), 2, 0);
    grid->addWidget(footer_, 2, 1);
    // The hint spans the header and footer rows; requestPreview refuses either text when
    // reportLineParts gives more than three parts.
    auto* hint = new QLabel(QStringLiteral("用“|”分隔\n左、中、右各部分"));
    grid->addWidget(hint, 1, 2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("备注:")), 3, 0, Qt::AlignTop);
    grid->addWidget(remark_, 3, 1, 1, 2);

    auto* paperGroup = new QGroupBox(QStringLiteral("纸张设置:"));
    auto* paperLayout = new QHBoxLayout(paperGroup);
    paper_ = named(new QComboBox, QStringLiteral("纸张"));
    // The order of kReportPapers gives the combo index that is saved as paper and sent in the
    // request.
    for (const ReportPaper& p : kReportPapers) {
        paper_->addItem(QString::fromUtf16(p.name));
    }
    portrait_ = radio(QStringLiteral("纸张方向0"), QStringLiteral("纵向"));
    landscape_ = radio(QStringLiteral("纸张方向1"), QStringLiteral("横向"));
    portrait_->setChecked(true);
    paperLayout->addWidget(paper_, 1);
    paperLayout->addWidget(portrait_);
    paperLayout->addWidget(landscape_);
    grid->addWidget(paperGroup, 4, 0, 1, 3);

    auto* linesGroup = new QGroupBox(QStringLiteral("线条类别:"));
    auto* linesLayout = new QHBoxLayout(linesGroup);
    // The button id equals the line style, 1 to 4, and request() reads it back through checkedId.
    lineStyles_ = new QButtonGroup(this);
    const QString lineNames[] = {QStringLiteral("线型1"), QStringLiteral("类别2"),
                                 QStringLiteral("线型3"), QStringLiteral("线型4")};
    for (int style = 1; style <= 4; ++style) {
        auto* button = radio(lineNames[style - 1], QString());
        button->setIcon(lineStyleIcon(style));
        button->setIconSize(QSize(40, 28));
        lineStyles_->addButton(button, style);
        linesLayout->addWidget(button);
    }
    // With style 1 ticked from the start, checkedId is normally 1 to 4; request() still clamps a
    // -1 to 0.
    lineStyles_->button(1)->setChecked(true);
    grid->addWidget(linesGroup, 5, 0, 1, 3);

    auto* pageGrid = new QGridLayout;
    pageNumber_ = named(new QComboBox, QStringLiteral("页号位置"));
    for (const char16_t* position : kPageNumberPositions) {
        pageNumber_->addItem(QString::fromUtf16(position));
    }
    rowsPerPage_ = edit(QStringLiteral("行数"));
    fontSize_ = edit(QStringLiteral("字体大小"));
    // Matches the default in ReportSettings; an emptied field makes request() take the size from
    // the source list's font.
    fontSize_->setText(QStringLiteral("30"));
    centre_ = box(QStringLiteral("居中打印"), QStringLiteral("居中打印"));
    pageGrid->addWidget(new QLabel(QStringLiteral("页号位置:")), 0, 0);
    pageGrid->addWidget(pageNumber_, 0, 1);
    pageGrid->addWidget(centre_, 0, 2);
    pageGrid->addWidget(new QLabel(QStringLiteral("每页行数:")), 1, 0);
    pageGrid->addWidget(rowsPerPage_, 1, 1);
    // An empty rows-per-page field becomes 0 in the request.
    pageGrid->addWidget(new QLabel(QStringLiteral("(空为自动分页)")), 1, 2);
    pageGrid->addWidget(new QLabel(QStringLiteral("字体大小:")), 2, 0);
    pageGrid->addWidget(fontSize_, 2, 1);
    pageGrid->addWidget(new QLabel(QStringLiteral("(可为空)")), 2, 2);
    grid->addLayout(pageGrid, 6, 0, 1, 3);
    // The stretch on the empty row 7 keeps the controls at the top of the tab.
    grid->setRowStretch(7, 1);
    return page;
}

QWidget* ReportSettingsWindow::columnsTab() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    auto* printGroup = new QGroupBox(QStringLiteral("打印列:"));
    auto* printLayout = new QVBoxLayout(printGroup);
    allColumns_ = box(QStringLiteral("打印列全选"), QStringLiteral("全选"));
    // Starts ticked because startUp ticks every column.
    allColumns_->setChecked(true);
    columns_ = named(new QListWidget, QStringLiteral("显示列表框"));
    serial_ = box(QStringLiteral("序号"), QStringLiteral("增加序号列"));
    // Connected to clicked, which only user clicks emit, so programmatic setChecked calls never
    // rebuild the lists.
    connect(allColumns_, &QCheckBox::clicked, this, &ReportSettingsWindow::tickAllColumns);
    printLayout->addWidget(allColumns_);
    printLayout->addWidget(columns_, 1);
    printLayout->addWidget(serial_);
    layout->addWidget(printGroup, 2);

    auto* formulaGroup = new QGroupBox(QStringLiteral("自定义列:"));
    auto* formulaLayout = new QGridLayout(formulaGroup);
    formulaDecimals_ = edit(QStringLiteral("新增列保留位数"));
    // Default of 2 decimals; requestPreview refuses values outside -3 to 3.
    formulaDecimals_->setText(QStringLiteral("2"));
    formulaThousands_ = box(QStringLiteral("列千分符选择框"), QStringLiteral("千分位分隔"));
    formulaList_ = named(new QTreeWidget, QStringLiteral("自定义列表框"));
    formulaList_->setHeaderLabels({QStringLiteral("列名"), QStringLiteral("公式")});
    formulaList_->setRootIsDecorated(false);
    // Right clicks go to the menu below, which edits or deletes the selected formula row.
    formulaList_->setContextMenuPolicy(Qt::CustomContextMenu);
    formulaMenu_ = named(new QMenu(this), QStringLiteral("右键菜单"));
    formulaMenu_->addAction(QStringLiteral("修改"), this, [this] { openFormulaWindow(true); });
    formulaMenu_->addAction(QStringLiteral("删除"), this, [this] { deleteSelectedFormula(); });
    connect(formulaList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The signal's position is relative to the viewport, so the mapping to screen coordinates
        // starts from the viewport.
        formulaMenu_->popup(formulaList_->viewport()->mapToGlobal(at));
    });
    auto* add = named(new QPushButton(QStringLiteral("添加(&A)")), QStringLiteral("添加"));
    connect(add, &QPushButton::clicked, this, [this] { openFormulaWindow(false); });
    formulaLayout->addWidget(new QLabel(QStringLiteral("保留位数:")), 0, 0);
    formulaLayout->addWidget(formulaDecimals_, 0, 1);
    formulaLayout->addWidget(new QLabel(kDecimalsHint), 0, 2);
    formulaLayout->addWidget(formulaThousands_, 0, 3);
    formulaLayout->addWidget(formulaList_, 1, 0, 1, 4);
    formulaLayout->addWidget(new QLabel(QStringLiteral("提示:右键选择进行修改、删除操作。")), 2, 0,
                             1, 3);
    formulaLayout->addWidget(add, 2, 3);
    layout->addWidget(formulaGroup, 3);
    return page;
}

QWidget* ReportSettingsWindow::totalsTab() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);

    auto* totalsGroup = new QGroupBox(QStringLiteral("合计/统计行:"));
    auto* totalsLayout = new QGridLayout(totalsGroup);
    noTotals_ = radio(QStringLiteral("不打合计"), QStringLiteral("不打印"));
    totals_ = radio(QStringLiteral("打合计"), QStringLiteral("打印合计"));
    statistics_ = radio(QStringLiteral("打统计"), QStringLiteral("打印统计"));
    // No totals by default; startUp then calls totalsChanged so the statistics controls start
    // disabled.
    noTotals_->setChecked(true);
    // toggled fires for both the button turning off and the one turning on. totalsChanged only
    // reads statistics_, so the last call leaves the right state.
    for (QRadioButton* button : {noTotals_, totals_, statistics_}) {
        connect(button, &QRadioButton::toggled, this, &ReportSettingsWindow::totalsChanged);
    }
    statisticsList_ = named(new QListWidget, QStringLiteral("统计列表框"));
    allStatistics_ = box(QStringLiteral("统计列全选"), QStringLiteral("全选"));
    // Ticks or unticks the whole list now; rebuildStatisticsList also reads this box to tick every
    // rebuilt item.
    connect(allStatistics_, &QCheckBox::clicked, this,
            [this](bool ticked) { tickAll(statisticsList_, ticked); });
    statisticsDecimals_ = edit(QStringLiteral("统计行保留位数"));
    statisticsDecimals_->setText(QStringLiteral("2"));
    statisticsThousands_ = box(QStringLiteral("统计千分符选择框"), QStringLiteral("千分位分隔"));
    totalsLayout->addWidget(noTotals_, 0, 0);
    totalsLayout->addWidget(totals_, 0, 1);
    totalsLayout->addWidget(statistics_, 0, 2);
    totalsLayout->addWidget(statisticsList_, 1, 0, 1, 3);
    totalsLayout->addWidget(allStatistics_, 2, 0);
    totalsLayout->addWidget(statisticsThousands_, 2, 1, 1, 2);
    totalsLayout->addWidget(new QLabel(QStringLiteral("保留位数:")), 3, 0);
    totalsLayout->addWidget(statisticsDecimals_, 3, 1);
    totalsLayout->addWidget(new QLabel(kDecimalsHint), 3, 2);
    layout->addWidget(totalsGroup, 1);

    auto* colourGroup = new QGroupBox(QStringLiteral("背景颜色设置:"));
    auto* colourLayout = new QGridLayout(colourGroup);
    defaultColour_ = box(QStringLiteral("默认色"), QStringLiteral("默认色"));
    builtInColour_ = box(QStringLiteral("自配色"), QStringLiteral("自带配色"));
    customRows_ = box(QStringLiteral("自定义行"), QStringLiteral("自定义行"));
    customColumns_ = box(QStringLiteral("自定义列"), QStringLiteral("自定义列"));
    // Every tick or untick goes through colourBoxToggled, which keeps the four boxes exclusive and
    // enables the matching pickers.
    for (QCheckBox* colourBox : {defaultColour_, builtInColour_, customRows_, customColumns_}) {
        connect(colourBox, &QCheckBox::toggled, this,
                [this, colourBox](bool ticked) { colourBoxToggled(colourBox, ticked); });
    }
    colourLayout->addWidget(defaultColour_, 0, 0);
    colourLayout->addWidget(builtInColour_, 0, 1);
    colourLayout->addWidget(customRows_, 1, 0);
    colourLayout->addWidget(customColumns_, 1, 1);
    const QString captions[] = {QStringLiteral("标题行颜色:"), QStringLiteral("奇数行颜色:"),
                                QStringLiteral("偶数行颜色:")};
    const QString rowNames[] = {QStringLiteral("标题颜色"), QStringLiteral("奇行色"),
                                QStringLiteral("偶行色")};
    const QString columnNames[] = {QStringLiteral("标题颜色1"), QStringLiteral("奇列色"),
                                   QStringLiteral("偶列色")};
    colourLayout->addWidget(new QLabel(QStringLiteral("----- 自定义行 -----")), 2, 0);
    colourLayout->addWidget(new QLabel(QStringLiteral("------ 自定义列 ------")), 2, 1);
    // i is the picker row (title, odd, even) and side chooses row pickers (0) or column pickers
    // (1); grid cell (3 + i, side) places them in two columns. Each starts white and disabled
    // until its custom box is ticked.
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            auto* picker = named(new QPushButton, side == 0 ? rowNames[i] : columnNames[i]);
            picker->setEnabled(false);
            setPickerColour(picker, kWhite);
            // The lambda captures its own picker; cancelling the colour dialog gives no value and
            // leaves the colour unchanged.
            connect(picker, &QPushButton::clicked, this, [this, picker] {
                if (const auto chosen =
                        services_.dialogs.chooseColour(this, pickerColour(picker))) {
                    setPickerColour(picker, *chosen);
                }
            });
            (side == 0 ? rowPickers_ : columnPickers_)[i] = picker;
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(captions[i]));
            row->addWidget(picker);
            colourLayout->addLayout(row, 3 + i, side);
        }
    }
    colourLayout->setRowStretch(6, 1);
    layout->addWidget(colourGroup, 1);
    return page;
}

// The colour lives in a dynamic property; a picker without one reads as 0.
Rgb ReportSettingsWindow::pickerColour(const QPushButton* picker) const {
    return picker->property("colour").toUInt();
}

// Masks to 24 bits and pads to six hex digits, so 0x00FF00 gives the style "#00ff00".
void ReportSettingsWindow::setPickerColour(QPushButton* picker, Rgb colour) {
    picker->setProperty("colour", colour);
    picker->setStyleSheet(QStringLiteral("background-color: #%1; min-width: 40px;")
                              .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

// If a preview window is active, or no window is active and a preview window exists, it returns at
// once, leaving the column and statistics lists empty and no settings loaded.
void ReportSettingsWindow::startUp() {
    QWidget* top = QApplication::activeWindow();
    const bool previewOnTop = top ? top->windowTitle() == kPreviewTitle
                                  : ReportPreviewWindow::findPreviewWindow() != nullptr;
    if (previewOnTop) {
        return;
    }
    // This ReportSource is built from the model alone; each column becomes a ticked item with its
    // trimmed title, in source column order, which request() relies on.
    const ReportSource source(source_);
    for (int c = 0; c < source.columnCount(); ++c) {
        auto* item = new QListWidgetItem(source.title(c).trimmed(), columns_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    statisticsList_->clear();
    // Every column is ticked at this point, so the statistics list gets every title, unticked.
    for (const QString& title : printColumnTitles(true)) {
        addUnticked(statisticsList_, title);
    }
    formulas_.clear();
    totalsChanged();
    // Stored values are applied only when the store marks them saved, and only after the lists and
    // defaults are set up.
    if (reportSettingsSaved(services_.settings)) {
        loadSettings(loadReportSettings(services_.settings));
    }
    title_->setFocus();
}

// Copies stored values into the controls; combo indexes are used as stored.
void ReportSettingsWindow::loadSettings(const ReportSettings& s) {
    title_->setText(s.title);
    header_->setText(s.header);
    footer_->setText(s.footer);
    remark_->setPlainText(s.remark);
    pageNumber_->setCurrentIndex(s.pageNumberPosition);
    paper_->setCurrentIndex(s.paper);
    fontSize_->setText(s.fontSize);
    rowsPerPage_->setText(s.rowsPerPage);
    serial_->setChecked(s.serial);
    (s.orientation != 0 ? landscape_ : portrait_)->setChecked(true);
    centre_->setChecked(s.centre);
    // Boxes are only ever ticked here, and each tick runs colourBoxToggled, which unticks the
    // others. If both defaultColour and customRows are stored as true, defaultColour is ticked
    // first and then unticked by customRows, leaving custom rows on.
    if (s.defaultColour) {
        defaultColour_->setChecked(true);
    } else if (s.builtInColour) {
        builtInColour_->setChecked(true);
    }
    if (s.customRows) {
        customRows_->setChecked(true);
    } else if (s.customColumns) {
        customColumns_->setChecked(true);
    }
    // Colours are set after the boxes, so every picker shows its stored colour whether or not it
    // is enabled.
    const Rgb colours[] = {s.rowTitle,    s.oddRow,    s.evenRow,
                           s.columnTitle, s.oddColumn, s.evenColumn};
    for (int i = 0; i < 3; ++i) {
        setPickerColour(rowPickers_[i], colours[i]);
        setPickerColour(columnPickers_[i], colours[3 + i]);
    }
}

// Used by openReportSettings after construction, so these texts replace loaded ones; empty texts
// clear them.
void ReportSettingsWindow::setTexts(const QString& title, const QString& header,
                                    const QString& footer, const QString& remark) {
    title_->setText(title);
    header_->setText(header);
    footer_->setText(footer);
    remark_->setPlainText(remark);
}

// Ticking a custom box unticks the other three boxes and disables the other side's pickers; its
// own pickers follow its state. Ticking default or built-in unticks the other three and disables
// all six pickers, and unticking them does nothing. Each untick of a ticked box re-enters this
// method with ticked false.
void ReportSettingsWindow::colourBoxToggled(QCheckBox* box, bool ticked) {
    // The lambda takes the three-picker array by reference, so it can be handed rowPickers_ or
    // columnPickers_ directly.
    auto enable = [](QPushButton* const(&pickers)[3], bool on) {
        for (QPushButton* picker : pickers) {
            picker->setEnabled(on);
        }
    };
    auto untick = [&](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* other : boxes) {
            other->setChecked(false);
        }
    };
    if (box == customRows_ || box == customColumns_) {
        const bool rows = box == customRows_;
        if (ticked) {
            untick({rows ? customColumns_ : customRows_, defaultColour_, builtInColour_});
            enable(rows ? columnPickers_ : rowPickers_, false);
        }
        enable(rows ? rowPickers_ : columnPickers_, ticked);
        return;
    }
    if (!ticked) {
        return;
    }
    untick({box == defaultColour_ ? builtInColour_ : defaultColour_, customRows_, customColumns_});
    enable(rowPickers_, false);
    enable(columnPickers_, false);
}

// Only statistics mode enables the list, its select-all box and its decimals field; the thousands
// box stays enabled in every mode.
void ReportSettingsWindow::totalsChanged() {
    const bool on = statistics_->isChecked();
    statisticsList_->setEnabled(on);
    allStatistics_->setEnabled(on);
    statisticsDecimals_->setEnabled(on);
}

// Ticking fills the statistics list with every column, unticked; unticking leaves it empty.
// Formula names are not added here and come back at the next rebuildStatisticsList.
void ReportSettingsWindow::tickAllColumns(bool ticked) {
    tickAll(columns_, ticked);
    statisticsList_->clear();
    if (ticked) {
        for (int i = 0; i < columns_->count(); ++i) {
            addUnticked(statisticsList_, columns_->item(i)->text());
        }
    }
}

// Ticked print columns come first, then formula names, all unticked unless allStatistics_ is
// ticked.
void ReportSettingsWindow::rebuildStatisticsList() {
    statisticsList_->clear();
    for (const QString& title : printColumnTitles(true)) {
        addUnticked(statisticsList_, title);
    }
    for (const FormulaColumn& formula : formulas_) {
        addUnticked(statisticsList_, formula.name);
    }
    if (allStatistics_->isChecked()) {
        tickAll(statisticsList_, true);
    }
}

// With tickedOnly false, every title is returned in list order.
QStringList ReportSettingsWindow::printColumnTitles(bool tickedOnly) const {
    QStringList titles;
    for (int i = 0; i < columns_->count(); ++i) {
        if (!tickedOnly || columns_->item(i)->checkState() == Qt::Checked) {
            titles.append(columns_->item(i)->text());
        }
    }
    return titles;
}

// Gives -1 when there is no current item or the current item is not selected.
int ReportSettingsWindow::selectedFormulaRow() const {
    QTreeWidgetItem* item = formulaList_->currentItem();
    return item && item->isSelected() ? formulaList_->indexOfTopLevelItem(item) : -1;
}

// The vector and the tree grow together, so a tree row index also indexes formulas_;
// deleteSelectedFormula relies on this.
void ReportSettingsWindow::addFormula(const FormulaColumn& column) {
    formulas_.push_back(column);
    new QTreeWidgetItem(formulaList_, {column.name, column.formula});
}

// The entry to replace is found by the tree row's old name, taking the first match; if no entry
// has that name, only the tree row changes.
void ReportSettingsWindow::replaceFormula(int row, const FormulaColumn& column) {
    QTreeWidgetItem* item = formulaList_->topLevelItem(row);
    if (!item) {
        return;
    }
    const QString selectedName = item->text(0);
    for (FormulaColumn& entry : formulas_) {
        if (entry.name == selectedName) {
            entry = column;
            break;
        }
    }
    item->setText(0, column.name);
    item->setText(1, column.formula);
    // Rebuilding the list puts the new name in it and clears any statistics ticks.
    rebuildStatisticsList();
}

// Removes every statistics item whose text equals the formula name, then the formulas_ entry at
// the same row index (only when in range), then the tree row.
void ReportSettingsWindow::deleteSelectedFormula() {
    const int row = selectedFormulaRow();
    if (row < 0) {
        services_.dialogs.message(this, QStringLiteral("没有选择任何要删除的列名！"),
                                  MessageIcon::Information, kReportHint);
        return;
    }
    const QString name = formulaList_->topLevelItem(row)->text(0);
    // Going backwards keeps takeItem from shifting items that have not been visited yet.
    for (int i = statisticsList_->count() - 1; i >= 0; --i) {
        if (statisticsList_->item(i)->text() == name) {
            delete statisticsList_->takeItem(i);
        }
    }
    if (row < static_cast<int>(formulas_.size())) {
        formulas_.erase(formulas_.begin() + row);
    }
    delete formulaList_->takeTopLevelItem(row);
}

// With edit requested and no row selected, no window opens. exec blocks until the formula window
// closes.
void ReportSettingsWindow::openFormulaWindow(bool edit) {
    if (edit && selectedFormulaRow() < 0) {
        return;
    }
    FormulaWindow window(*this, services_.dialogs, edit);
    window.exec();
}

// titleFont_ keeps its size in units of kSizePerPoint per point, so the value is divided for the
// dialog and multiplied back; cancelling leaves titleFont_ unchanged.
void ReportSettingsWindow::chooseTitleFont() {
    QFont initial(titleFont_.face);
    initial.setPointSizeF(titleFont_.size / kSizePerPoint);
    initial.setBold(titleFont_.bold);
    if (const auto font = services_.dialogs.chooseFont(this, initial)) {
        titleFont_.face = font->family();
        titleFont_.bold = font->bold();
        titleFont_.size = font->pointSizeF() * kSizePerPoint;
    }
}

// Always returns false, so a check can end with return refuse(...). error picks the Stop icon and
// kReportError caption instead of Information and kReportHint.
bool ReportSettingsWindow::refuse(const QString& text, Tab tab, QWidget* focus, bool error) {
    services_.dialogs.message(this, text, error ? MessageIcon::Stop : MessageIcon::Information,
                              error ? kReportError : kReportHint);
    tabs_->setCurrentIndex(tab);
    if (focus) {
        focus->setFocus();
    }
    return false;
}

// Mirrors loadSettings field by field; line style, title font, formulas and totals are not part of
// the stored settings.
ReportSettings ReportSettingsWindow::currentSettings() const {
    ReportSettings s;
    s.title = title_->text();
    s.header = header_->text();
    s.footer = footer_->text();
    s.remark = remark_->toPlainText();
    s.pageNumberPosition = pageNumber_->currentIndex();
    s.paper = paper_->currentIndex();
    s.fontSize = fontSize_->text();
    s.rowsPerPage = rowsPerPage_->text();
    s.serial = serial_->isChecked();
    s.orientation = landscape_->isChecked() ? 1 : 0;
    s.centre = centre_->isChecked();
    s.defaultColour = defaultColour_->isChecked();
    s.builtInColour = builtInColour_->isChecked();
    s.customRows = customRows_->isChecked();
    s.customColumns = customColumns_->isChecked();
    s.rowTitle = pickerColour(rowPickers_[0]);
    s.oddRow = pickerColour(rowPickers_[1]);
    s.evenRow = pickerColour(rowPickers_[2]);
    s.columnTitle = pickerColour(columnPickers_[0]);
    s.oddColumn = pickerColour(columnPickers_[1]);
    s.evenColumn = pickerColour(columnPickers_[2]);
    return s;
}

ReportRequest ReportSettingsWindow::request() const {
    ReportRequest r;
    r.title = title_->text();
    r.headerParts = reportLineParts(header_->text());
    r.footerParts = reportLineParts(footer_->text());
    r.remark = remark_->toPlainText();
    r.titleFont = titleFont_;
    // Indexes of ticked items are source column numbers, which holds because startUp added one
    // item per source column in order.
    for (int i = 0; i < columns_->count(); ++i) {
        if (columns_->item(i)->checkState() == Qt::Checked) {
            r.columns.push_back(i);
        }
    }
    r.serial = serial_->isChecked();
    r.centre = centre_->isChecked();
    r.landscape = !portrait_->isChecked();
    r.paper = paper_->currentIndex();
    r.pageNumberPosition = pageNumber_->currentIndex();
    // checkedId is -1 when no button is ticked, which becomes 0.
    r.lineStyle = std::max(0, lineStyles_->checkedId());
    // Empty means 0; otherwise the number is cut to an integer, so "25" gives 25.
    r.rowsPerPage = rowsPerPage_->text().isEmpty()
                        ? 0
                        : static_cast<int>(truncToInteger(numberFromText(rowsPerPage_->text())));
    // Unlike the start-up source, this one also has the list view found in the source window; the
    // empty font-size case uses its font, converted from points.
    const ReportSource source(source_, findListView(sourceWindow_, source_));
    r.fontSize = fontSize_->text().isEmpty()
                     ? static_cast<int>(truncToInteger(source.fontPointSize() * kSizePerPoint))
                     : static_cast<int>(truncToInteger(numberFromText(fontSize_->text())));
    // Mode 0 is default colours, 1 built-in, 3 custom columns, 2 custom rows, each with its three
    // picker colours. When no box is ticked, the scheme keeps whatever ReportRequest gives it.
    ColourScheme& c = r.colours;
    if (defaultColour_->isChecked()) {
        c.mode = 0;
    } else if (builtInColour_->isChecked()) {
        c.mode = 1;
    } else if (customColumns_->isChecked()) {
        c = {3, pickerColour(columnPickers_[0]), pickerColour(columnPickers_[1]),
             pickerColour(columnPickers_[2])};
    } else if (customRows_->isChecked()) {
        c = {2, pickerColour(rowPickers_[0]), pickerColour(rowPickers_[1]),
             pickerColour(rowPickers_[2])};
    }
    r.totals = statistics_->isChecked() ? TotalsMode::Statistics
               : totals_->isChecked()   ? TotalsMode::Totals
                                        : TotalsMode::None;
    // Statistics names are filled only in statistics mode.
    if (r.totals == TotalsMode::Statistics) {
        r.statisticsNames = tickedTexts(statisticsList_);
    }
    // requestPreview has already refused out-of-range decimals; the 0 fallback applies only when
    // request() is called without those checks.
    r.statisticsDecimals = decimals(statisticsDecimals_).value_or(0);
    r.statisticsThousands = statisticsThousands_->isChecked();
    r.formulaDecimals = decimals(formulaDecimals_).value_or(0);
    r.formulaThousands = formulaThousands_->isChecked();
    r.formulaColumns = formulas_;
    return r;
}

// Decimals and header/footer checks come before settings are saved or forgotten; the column and
// statistics checks come after, so a preview refused for having no columns still saves or forgets
// the settings.
bool ReportSettingsWindow::requestPreview() {
    if (!decimals(statisticsDecimals_)) {
        return refuse(QStringLiteral("统计行保留位数的设置范围为-3到3之间！"), TotalsTab,
                      statisticsDecimals_);
    }
    if (!decimals(formulaDecimals_)) {
        return refuse(QStringLiteral("新增列保留位数的设置范围为-3到3之间！"), ColumnsTab,
                      formulaDecimals_);
    }
    if (reportLineParts(header_->text()).size() > 3) {
        return refuse(QStringLiteral("页眉中设置的“|”不能多于3个！"), BasicTab, header_);
    }
    if (reportLineParts(footer_->text()).size() > 3) {
        return refuse(QStringLiteral("页脚中设置的“|”不能多于3个！"), BasicTab, footer_);
    }
    if (keep_->isChecked()) {
        saveReportSettings(services_.settings, currentSettings());
    } else {
        forgetReportSettings(services_.settings);
    }
    // Refused with the error icon and no field to focus.
    if (printColumnTitles(true).isEmpty()) {
        return refuse(QStringLiteral("没有选择要进行打印的列！"), ColumnsTab, nullptr, true);
    }
    if (statistics_->isChecked() && tickedTexts(statisticsList_).isEmpty()) {
        return refuse(QStringLiteral("没有选择要进行统计的列！"), TotalsTab, nullptr, true);
    }
    // request() builds its own ReportSource as well; this one is the source passed to buildReport.
    const ReportSource source(source_, findListView(sourceWindow_, source_));
    buildReport(source, request(), this, services_.dialogs);
    return true;
}

// These ReportRequester overrides only hide, show or close this window.
void ReportSettingsWindow::hideForBuild() { hide(); }

// With basicTab true, the window comes back on the basic tab; otherwise it keeps the current tab.
void ReportSettingsWindow::showAgain(bool basicTab) {
    if (basicTab) {
        tabs_->setCurrentIndex(BasicTab);
    }
    show();
}

void ReportSettingsWindow::closeForPreview() { close(); }

// The old window is closed, and therefore deleted, before the new one is built; the four texts are
// then written over anything startUp loaded.
ReportSettingsWindow* openReportSettings(QWidget* sourceWindow,
                                         const QAbstractItemModel& sourceList, const QString& title,
                                         const QString& header, const QString& footer,
                                         const QString& remark, Services& services) {
    if (openWindow) {
        openWindow->close();
    }
    openWindow = new ReportSettingsWindow(sourceWindow, sourceList, services);
    openWindow->setTexts(title, header, footer, remark);
    openWindow->show();
    return openWindow;
}

ReportSettingsWindow* openLibraryReport(QWidget* libraryWindow,
                                        const QAbstractItemModel& libraryList, Services& services) {
    // An empty model gets a message and no window. Otherwise the window opens with an empty title
    // and remark, so any stored title or remark is cleared, a fixed header text and today's date
    // from dateText as the footer.
    if (libraryList.rowCount() == 0) {
        services.dialogs.message(libraryWindow, QStringLiteral("没有要打印的报表记录！"),
                                 MessageIcon::Exclamation);
        return nullptr;
    }
    return openReportSettings(libraryWindow, libraryList, QString(),
                              QStringLiteral("Norvane科技有限公司"),
                              dateText(services.clock.today()), QString(), services);
}

}  // namespace cm
