#pragma once
// The ship's course and speed made good over the past three hours (Ds vs,
// dialog 197): the eight courses round a compass picture, hove to, unknown
// and not observed; the speed in steps of five knots.
#include <QDialog>
#include <QWidget>

#include "screens/PickerValues.h"

class CDeruridaApp;
class QButtonGroup;

// The compass the Ds buttons stand round: eight points, north up.
class CompassPicture : public QWidget {
    Q_OBJECT

  public:
    explicit CompassPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class CDvDsDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CDvDsDlg(CDeruridaApp& app, const ShipMovementValues& values, QWidget* parent = nullptr);
    ShipMovementValues values() const;
    QWidget* control(int id) const;
    void SetTexts();

  private:
    CDeruridaApp& m_app;
    QButtonGroup* m_ds = nullptr;
    QButtonGroup* m_vs = nullptr;
};
