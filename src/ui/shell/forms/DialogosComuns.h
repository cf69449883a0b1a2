// Two small modal windows other screens use: a question offering choices as
// radio buttons, and a picker of one row of an open query.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::shell {

class TFormModeloDialog : public QDialog {
 public:
  explicit TFormModeloDialog(QWidget* parent = nullptr);
  QLabel* lblMensagem;
  QButtonGroup* grupo;
  QPushButton* btnConfirmar;
  QPushButton* btnCancelar;
  void adicionarOpcoes(const QStringList& opcoes, int selecionada);
  int selecionada() const;
};

// The index of the choice selected when the dialog closes (by either
// button), -1 when none is.
int CustomMsgBox(const QString& titulo, const QString& mensagem, const QStringList& opcoes, int indice,
                 bool mostrarCancelar);

class TFormSelecionarUmRegistro : public QDialog {
 public:
  TFormSelecionarUmRegistro(db::DataSet& consulta, const QStringList& campos, const QStringList& titulos,
                            const std::vector<int>& larguras, QWidget* parent = nullptr);
  QTableWidget* grade;
  QPushButton* btnSelecionar;
  // 17 pixels a row plus 135, between 180 and 270.
  static int alturaPara(int linhas);

 private:
  db::DataSet& consulta_;
};

// Shows the query's rows; the query stays on the row the user chose.
void selecionaUmRegistro(db::DataSet& consulta, const QStringList& campos, const QStringList& titulos = {},
                         const std::vector<int>& larguras = {});

}  // namespace kelpo::ui::shell
