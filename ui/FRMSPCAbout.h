#pragma once
#include "ui/InfosSysteme.h"

#include <QDialog>

class Dialogues;
class QLabel;
class QPushButton;

// The About box: the program's icon, title, version and description, and a
// button that starts the desktop's system-information program.  Shown
// modally.
class FRMSPCAbout : public QDialog
{
    Q_OBJECT
public:
    // `parent` lends its icon; `programmes` (kept by the caller) replaces
    // the real search and start of the system-information program.
    explicit FRMSPCAbout(Dialogues &dialogues, QWidget *parent = nullptr,
                         ProgrammesSysteme *programmes = nullptr);

    QLabel *PicIco;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    QPushButton *BtOK;
    QPushButton *BtSysInfo;

public Q_SLOTS:
    void StartSysInfo();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Dialogues &m_dialogues;
    ProgrammesSysteme m_programmesReels;
    ProgrammesSysteme *m_programmes;
};
