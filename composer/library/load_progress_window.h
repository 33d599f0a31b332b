#pragma once
// "Barcode Vexel:" with a label and a progress bar, shown while a long operation runs. The user
// cannot close it; the operation closes it at its end.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace cm {

inline const QString kLoadingLabel = QStringLiteral("正在载入条码库...");

class LoadProgressWindow final : public QDialog {
    Q_OBJECT
public:
    explicit LoadProgressWindow(QWidget* parent = nullptr);

    // Shows the window with the label and a bar from 0 to the maximum.
    void start(const QString& label, int maximum);
    void setProgress(int value);
    int progress() const;
    int maximum() const;
    QString label() const;
    // Closes the window; only the operation that started it does this.
    void finish();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}  // Escape closes nothing

private:
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool finishing_ = false;
};

}  // namespace cm
