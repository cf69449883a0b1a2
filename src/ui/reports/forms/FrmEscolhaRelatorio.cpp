#include "ui/reports/forms/FrmEscolhaRelatorio.h"

#include "core/base/Contexto.h"
#include "ui/audit/uLog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace kelpo::ui::reports {

TFormEscolhaRelatorio* FormEscolhaRelatorio = nullptr;

TFormEscolhaRelatorio::TFormEscolhaRelatorio(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormEscolhaRelatorio"));
  SetCaption(QStringLiteral("Relatório"));
  ControleAcesso1->ControlaAcesso = false;
  auto* grade = new QGridLayout(client());
  lblRelatorio = new QLabel(QStringLiteral("Relatório"), client());
  comboboxEmissao = new QComboBox(client());
  comboboxEmissao->setObjectName(QStringLiteral("comboboxEmissao"));
  BtnEditRelatorio = new QToolButton(client());
  BtnEditRelatorio->setObjectName(QStringLiteral("BtnEditRelatorio"));
  BtnEditRelatorio->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  BtnEditRelatorio->setToolTip(QStringLiteral("Abrir o relatório selecionado para edição no formatador."));
  lblObs = new QLabel(QStringLiteral("Obs.: Escolha o relatório que será impresso"), client());
  grade->addWidget(lblRelatorio, 0, 0, 1, 2);
  grade->addWidget(comboboxEmissao, 1, 0);
  grade->addWidget(BtnEditRelatorio, 1, 1);
  grade->addWidget(lblObs, 2, 0, 1, 2);
  grade->setColumnStretch(0, 1);
  btnSalvar->setText(QStringLiteral("&Imprimir"));
  connect(BtnEditRelatorio, &QToolButton::clicked, this, [this] { BtnEditRelatorioClick(); });
  resize(363, 109 + 40);
}

void TFormEscolhaRelatorio::FormShow() {
  TFormModelo::FormShow();
  comboboxEmissao->clear();
  itemsReport.clear();
  for (const TItemRelatorio& item : relatoriosDaTela(classRelatorio, whereExtra)) {
    comboboxEmissao->addItem(item.nome, item.id);
    itemsReport << item.sistema;
  }
  const int escolhido = comboboxEmissao->findData(idRelatorioVisualizacao);
  comboboxEmissao->setCurrentIndex(escolhido >= 0 ? escolhido : (comboboxEmissao->count() > 0 ? 0 : -1));
  // Nothing to choose: print once the window's loop runs, which then closes it.
  if (comboboxEmissao->count() < 2)
    QTimer::singleShot(0, this, [this] {
      // A failure reaches the caller once the window is gone.
      try {
        btnSalvarClick();
      } catch (...) {
        falha_ = std::current_exception();
        SetModalResult(widgets::mrCancel);
      }
    });
}

void TFormEscolhaRelatorio::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  if (comboboxEmissao->count() == 0) {
    core::mostrarMensagem(QStringLiteral("Relatório não localizado no banco de dados"),
                          QStringLiteral("Relatório"));
  } else {
    const int id = comboboxEmissao->currentData().toInt();
    TLog log(QStringLiteral("Emissão de relatório"), classRelatorio, QStringLiteral("relatorios"),
             QString::number(id));
    log.gravarOcorrencias(nullptr);
    TImpressaoRelatorio impressao = impressao_;
    impressao.idRelatorio = id;
    impressao.editar = false;
    ImprimeRelatorio(impressao);
  }
  SetModalResult(widgets::mrOk);
}

void TFormEscolhaRelatorio::BtnEditRelatorioClick() {
  if (acessarRelatorioModoDesigner()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setReportDesigner(true);
  struct Restaurar {
    ~Restaurar() {
      setReportDesigner(false);
      QApplication::restoreOverrideCursor();
    }
  } restaurar;
  btnSalvarClick();
}

void imprimeRelatorioEscolhido(const QString& className, const TImpressaoRelatorio& impressao,
                               const QString& whereExtra) {
  auto form = std::make_unique<TFormEscolhaRelatorio>();
  form->Create();
  form->classRelatorio = className;
  form->impressao_ = impressao;
  if (form->impressao_.dataSets.size() > 15) form->impressao_.dataSets.resize(15);
  form->whereExtra = whereExtra;
  FormEscolhaRelatorio = form.get();
  struct Soltar {
    ~Soltar() { FormEscolhaRelatorio = nullptr; }
  } soltar;
  form->ShowModal();
  const std::exception_ptr falha = form->falha_;
  form.reset();
  if (falha) std::rethrow_exception(falha);
}

}  // namespace kelpo::ui::reports
