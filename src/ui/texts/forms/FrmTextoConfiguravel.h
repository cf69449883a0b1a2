// "Editor de texto": a configurable text edited beside the tree of the tags
// it may hold; ">>" or a double click inserts the chosen tag at the caret.
#pragma once

#include "ui/forms/FrmModelo.h"
#include "ui/texts/ConfiguradorTexto.h"

#include <QList>
#include <QPair>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace kelpo::db {
class Field;
}

namespace kelpo::ui {

class TFormTextoConfiguravel : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormTextoConfiguravel(QWidget* parent = nullptr);
  void preencherArvore(const TArvoreTexto& arvore);

  QTreeWidget* Tree;
  QPlainTextEdit* MemoTexto;
  QPushButton* btnAdicionar;

  void btnAdicionarClick();
  void btnSalvarClick() override;
};

// Edits `texto` with the tags of the tables, the system values and the
// variables; the text saved, or `texto` when the window is cancelled.
QString ConfiguraTexto(const QString& texto, const QStringList& tabelas, const QStringList& variaveis);
QString ConfiguraTexto(const QStringList& variaveis, const QString& texto);
// The names of named fields, sorted, as the variables of the editor.
QStringList getVariaveis(const QList<QPair<QString, const db::Field*>>& lista);

}  // namespace kelpo::ui
