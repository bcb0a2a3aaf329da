#pragma once
// The standard values next to a result, built from ui::table_form(): each value is a
// button that copies it, with what it gives beside it.

#include "ui/standard.hpp"

#include <QDialog>
#include <memory>

namespace kwarvex {

class built_form;

class frm_tabela final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frm_tabela)

public:
    explicit frm_tabela(QWidget* owner);
    ~frm_tabela() override;

    void show_notes(const ui::result_notes& notes);

private:
    std::unique_ptr<built_form> controls_;
};

} // namespace kwarvex
