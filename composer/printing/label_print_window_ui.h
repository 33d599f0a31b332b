#pragma once
// The label print window's controls and how they are made; the window places them and gives
// them their behaviour.

#include <array>
#include <memory>
#include <string_view>

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace cm {

class ImageSurface;
class PictureBox;
class SheetSettingsPanel;

struct ZoomChoice {
    std::string_view caption;
    double factor;  // 0: centred at actual size in the whole viewport
};

inline constexpr std::array<ZoomChoice, 4> kZoomChoices{{
    {"居中显示", 0},
    {"实际大小", 1.0},
    {"150%", 1.5},
    {"200%", 2.0},
}};

struct LabelPrintWindowUi {
    // Makes every control of the window, named as the window's form names them, unplaced.
    void build(QDialog* window, double screenDpi);
    void buildMenus(QDialog* window);
    void buildTopBar(QDialog* window);

    QMenuBar* menuBar = nullptr;
    QAction* printAction = nullptr;
    QAction* printCurrentAction = nullptr;
    QAction* pdfAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* helpAction = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* quitButton = nullptr;
    QComboBox* zoom = nullptr;
    QCheckBox* border = nullptr;
    QCheckBox* cropLines = nullptr;
    QCheckBox* cropPoints = nullptr;
    QCheckBox* quickPreview = nullptr;
    QFrame* rule = nullptr;
    QTabWidget* tabs = nullptr;

    SheetSettingsPanel* settings = nullptr;

    QWidget* treePage = nullptr;
    QTreeWidget* tree = nullptr;
    QMenu* treeMenu = nullptr;
    QLabel* background = nullptr;
    QWidget* viewport = nullptr;
    PictureBox* picture = nullptr;
    QScrollBar* horizontalScroll = nullptr;
    QScrollBar* verticalScroll = nullptr;
    QStatusBar* statusBar = nullptr;
    QLabel* messagePanel = nullptr;
    QLabel* datePanel = nullptr;

    std::unique_ptr<ImageSurface> pageSurface;   // 预览画板
    std::unique_ptr<ImageSurface> labelSurface;  // 位图画板组件2
};

}  // namespace cm
