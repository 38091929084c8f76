// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window. Every user edit of Edit1 (capacity) or Edit2 (current)
// runs Edit1Change: the calculation core turns both texts into the charge
// time, written into Edit3 (and, once the typing pauses, told to a screen
// reader); or it throws an arithmetic fault, which leaves Edit3 as it was and
// is reported by the application object.

#include <QWidget>

#include <memory>

class TAnnouncement;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm1> ui;
    TAnnouncement *m_resultAnnouncement;

    void bindEvents();

    void Edit1Change();
    void Edit1Click();
    void Edit2Click();
    void Label4Click();
    void Label5Click();
    void Button1Click();
};

extern TForm1 *Form1;
