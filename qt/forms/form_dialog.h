// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

// A modal dialog form with no default or cancel button: Escape, Return and
// Enter that reach the dialog itself do nothing (a focused FormButton
// handles its own Enter). Each showing gives the focus back to the control
// that had it when the dialog was last hidden; hiding gives the activation
// and the focus back to the window that had them before the dialog was shown.
//
// A dialog is created at start-up but builds its form (buildForm) only when it
// is first polished: just before its first showing, or when ensurePolished()
// asks for it. Until then it costs the start-up nothing.
class ActivationKept;

class FormDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FormDialog(QWidget *parent = nullptr);
    ~FormDialog() override;

    void setVisible(bool visible) override;

protected:
    virtual void buildForm() = 0;

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_lastFocus;
    // The window active before the dialog showed, and its focus: given back as it hides.
    std::unique_ptr<ActivationKept> m_activation;
    bool m_built = false;
};
