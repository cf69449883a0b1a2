// "LOG de ocorrências": the audit entries of a period, narrowed by facet
// lists and keywords, a page of 1000 at a time, with the changed fields of
// the entry selected.
#pragma once

#include "platform/db/MemDataSet.h"
#include "ui/audit/uConsultaLog.h"
#include "ui/forms/FrmModelo.h"

#include <QDate>
#include <functional>
#include <map>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelpo::core {
class TVariavelRotina;
}

namespace kelpo::ui {

class TFormVisualizacaoOcorrencias : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormVisualizacaoOcorrencias(QWidget* parent = nullptr);
  ~TFormVisualizacaoOcorrencias() override;

  // Opened for one record: its user and table chosen, its key and field
  // value as keywords.
  void SetLogInicial();
  void SetPeriodoData(const QDate& dataInicial, const QDate& dataFinal);
  void SetUsuarios(const QString& usuarios) { FUsuariosIniciais = usuarios; }
  void SetTabelas(const QString& tabelas) { FTabelasIniciais = tabelas; }
  void SetPalavraChave(const QString& texto) { FPalavraChave = texto; }

  QListWidget* lista(const QString& coluna) const { return FListBoxes.at(coluna); }
  QDateEdit *dtInicial, *dtFinal;
  QLineEdit* edtPalavraChave;
  QPushButton *btnAplicarPeriodo, *btnPalavraChave, *btnLimpar, *btnFechar;
  QPushButton *btnPrimeiro, *btnAnterior, *btnProximo, *btnUltimo;
  QGroupBox* grpOcorrencias;
  widgets::DBGrid *grdOcorrencias, *grdDetalhes;
  db::MemDataSet ocorrencias, detalhes;
  const TPaginaLog& paginaAtual() const { return fPagina; }

  void btnAplicarPeriodoClick();
  void btnPalavraChaveClick();
  void btnLimparClick();
  void irParaPagina(int pagina);
  // A click in a facet list.
  void listaClick(const QString& coluna);

 protected:
  void FormCreate() override;
  void FormShow() override;
  void FormClose(widgets::CloseAction& action) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Database work behind the window's progress dialog, with its line.
  void comProgresso(const QString& linha, const std::function<void()>& trabalho);
  // The optional lists (versions, computers, addresses) show, in this
  // order, while they fit beside the others.
  void ajustarListas();
  void montarListas(const QString& clicada);
  void montarListasAgora(const QString& clicada);
  void consultar();
  void carregarDetalhes();
  void datasIniciais();
  TFiltroLog filtro() const;
  QString textoItem(const QString& coluna, const QString& valor, QString& codigo) const;

  std::map<QString, QListWidget*> FListBoxes;
  std::map<QString, QLabel*> rotulosListas_;
  QGroupBox* grpFiltros_ = nullptr;
  bool FLogFiltered = true;
  bool FLogInicial = false;
  QDate FDataInicial, FDataFinal;
  QString FUsuariosIniciais, FTabelasIniciais, FPalavraChave;
  TPaginaLog fPagina;
  widgets::DataSource *dsOcorrencias, *dsDetalhes;
  std::unique_ptr<core::TVariavelRotina> FVariavel;  // the window's placement
};

// Makes the register forms' log button (visualizaLogRegistroSelecionado)
// open this window for their record: its user and table chosen, its key and
// field value as keywords, the period given (else the last seven days).
void instalarVisualizadorLog();

}  // namespace kelpo::ui
