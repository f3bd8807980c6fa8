#include "files/qt/FolderPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kOutline(90, 70, 20);
const QColor kFolderBack(222, 170, 50);
const QColor kFolderFront(250, 205, 90);
const QColor kDriveBody(170, 176, 184);
const QColor kDriveEdge(70, 76, 84);

void drawClosedFolder(QPainter& p) {
    p.setPen(QPen(kOutline, 0.8));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6.0, 3.5);
    back.lineTo(7.5, 5.0);
    back.lineTo(14.5, 5.0);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setBrush(kFolderBack);
    p.drawPath(back);
    p.setBrush(kFolderFront);
    p.drawRect(QRectF(1.5, 6.5, 13.0, 7.0));
}

void drawOpenFolder(QPainter& p) {
    p.setPen(QPen(kOutline, 0.8));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6.0, 3.5);
    back.lineTo(7.5, 5.0);
    back.lineTo(13.0, 5.0);
    back.lineTo(13.0, 7.0);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setBrush(kFolderBack);
    p.drawPath(back);
    // A sheet standing in the open folder.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.0, 4.5, 7.5, 6.0));
    QPainterPath front;
    front.moveTo(4.0, 7.5);
    front.lineTo(15.0, 7.5);
    front.lineTo(12.5, 13.5);
    front.lineTo(1.5, 13.5);
    front.closeSubpath();
    p.setBrush(kFolderFront);
    p.drawPath(front);
}

void drawDriveBox(QPainter& p, const QColor& light) {
    p.setPen(QPen(kDriveEdge, 0.8));
    p.setBrush(kDriveBody);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13.0, 6.0), 1.2, 1.2);
    p.setPen(QPen(kDriveEdge, 0.6));
    p.drawLine(QPointF(3.0, 9.5), QPointF(9.0, 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(12.0, 8.5), 1.1, 1.1);
}

void drawFixedDrive(QPainter& p) {
    drawDriveBox(p, QColor(40, 190, 60));
}

void drawNetworkDrive(QPainter& p) {
    p.save();
    p.translate(0, -3.0);
    drawDriveBox(p, QColor(40, 190, 60));
    p.restore();
    // The cable to the ship's network.
    p.setPen(QPen(QColor(40, 80, 160), 1.2));
    p.drawLine(QPointF(8.0, 8.5), QPointF(8.0, 13.0));
    p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(QRectF(6.5, 12.0, 3.0, 3.0));
}

void drawCdRom(QPainter& p) {
    QRadialGradient shine(QPointF(6.0, 6.0), 8.0);
    shine.setColorAt(0.0, QColor(250, 250, 255));
    shine.setColorAt(0.5, QColor(190, 210, 240));
    shine.setColorAt(1.0, QColor(220, 190, 235));
    p.setPen(QPen(QColor(90, 90, 120), 0.8));
    p.setBrush(shine);
    p.drawEllipse(QPointF(8.0, 8.0), 6.5, 6.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.0, 8.0), 1.8, 1.8);
}

void drawRemovable(QPainter& p) {
    // A memory stick: body and plug.
    p.setPen(QPen(kDriveEdge, 0.8));
    p.setBrush(QColor(60, 110, 190));
    p.drawRoundedRect(QRectF(2.0, 5.0, 9.0, 6.0), 1.2, 1.2);
    p.setBrush(QColor(215, 215, 220));
    p.drawRect(QRectF(11.0, 6.0, 3.5, 4.0));
    p.setPen(Qt::NoPen);
    p.setBrush(kDriveEdge);
    p.drawRect(QRectF(12.0, 7.0, 1.0, 0.8));
    p.drawRect(QRectF(12.0, 8.3, 1.0, 0.8));
}

void drawRam(QPainter& p) {
    // A memory module with its chips and contacts.
    p.setPen(QPen(QColor(20, 80, 40), 0.8));
    p.setBrush(QColor(40, 150, 80));
    p.drawRect(QRectF(1.5, 4.5, 13.0, 7.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    for (double x : {3.0, 6.5, 10.0}) p.drawRect(QRectF(x, 5.8, 2.8, 3.2));
    p.setBrush(QColor(220, 180, 60));
    for (double x = 2.5; x < 14.0; x += 1.5) p.drawRect(QRectF(x, 10.2, 0.8, 1.3));
}

}  // namespace

QPixmap DrawFolderPicture(FolderPicture picture, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    switch (picture) {
        case FolderPicture::Folder:
            drawClosedFolder(p);
            break;
        case FolderPicture::OpenFolder:
            drawOpenFolder(p);
            break;
        case FolderPicture::FixedDrive:
            drawFixedDrive(p);
            break;
        case FolderPicture::NetworkDrive:
            drawNetworkDrive(p);
            break;
        case FolderPicture::CdRom:
            drawCdRom(p);
            break;
        case FolderPicture::Removable:
            drawRemovable(p);
            break;
        case FolderPicture::Ram:
            drawRam(p);
            break;
    }
    return pixmap;
}

QIcon FolderPictureIcon(FolderPicture picture) {
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(DrawFolderPicture(picture, size));
    return icon;
}

QIcon FolderItemIcon() {
    QIcon icon;
    for (int size : {16, 32}) {
        icon.addPixmap(DrawFolderPicture(FolderPicture::Folder, size), QIcon::Normal);
        icon.addPixmap(DrawFolderPicture(FolderPicture::OpenFolder, size), QIcon::Selected);
    }
    return icon;
}

FolderPicture PictureOfDrive(DriveKind kind) {
    switch (kind) {
        case DriveKind::Removable:
            return FolderPicture::Removable;
        case DriveKind::CdRom:
            return FolderPicture::CdRom;
        case DriveKind::Network:
            return FolderPicture::NetworkDrive;
        case DriveKind::Ram:
            return FolderPicture::Ram;
        case DriveKind::Fixed:
            break;
    }
    return FolderPicture::FixedDrive;
}

QIcon DriveIcon(DriveKind kind) {
    return FolderPictureIcon(PictureOfDrive(kind));
}
