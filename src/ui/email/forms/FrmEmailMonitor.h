// The e-mail monitor: the queue's rows of one routine (or of all), refreshed
// every two seconds while the group may see them, sent rows green and
// failed ones red, narrowed by a search and by "Ocultar e-mails já
// enviados"; one mail shown read-only; mails deleted from the queue.
#pragma once

#include "platform/db/MemDataSet.h"
#include "ui/forms/FrmModeloCadastro.h"
#include "ui/forms/FrmModeloLista.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace kelpo::db {
class Connection;
class Query;
}  // namespace kelpo::db

namespace kelpo::ui {

class TThreadAtualizaDataSet;

// The rows shown: unsent only, and those whose recipient, subject or state
// holds the text (ignoring case, taken literally).
db::DataSet::FilterPredicate filtroEmailMonitor(bool ocultarEnviados, const QString& texto);

class TFormEmailMonitorLista : public TFormModeloLista {
  Q_OBJECT

 public:
  // Without `query` the form reads email_lote (of `rotina` when given) on a
  // connection of its own and refreshes the rows; with one it shows it as
  // it is.
  TFormEmailMonitorLista(const QString& rotina, const QString& titulo, db::DataSet* query);
  ~TFormEmailMonitorLista() override;

  QCheckBox* chkListarNaoEnviados;
  db::MemDataSet tmpLoteEmail;
  TThreadAtualizaDataSet* ThreadAtualizaGrid() const { return refresher_; }

  void startUpdate();
  void stopUpdate();
  void chkListarNaoEnviadosClick();
  void btnAlterarClick();
  void btnExcluirClick() override;

 protected:
  void FormCreate() override;
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString rotina_;
  std::unique_ptr<db::Connection> conexao_;
  std::unique_ptr<db::Query> qryLoteEmail;
  TThreadAtualizaDataSet* refresher_ = nullptr;
  widgets::DataSetModel::CellColorHook colorirLinhas_;
};

class TFormEmailMonitor : public TFormModeloCadastro {
  Q_OBJECT

 public:
  explicit TFormEmailMonitor(QWidget* parent = nullptr);
  QLineEdit *edtDestinatario, *edtCc, *edtCco, *edtAssunto, *edtStatus;
  QPlainTextEdit* memTexto;
  bool validar() override;
  void setup() override;
};

// Opens the monitor modally and frees it.
void CriarEmailMonitorLista(const QString& rotina = {}, const QString& tituloForm = {},
                            db::DataSet* query = nullptr);
// Shows the data set's current mail.
void criarEmailMonitor(db::DataSet* dataSet);

}  // namespace kelpo::ui
