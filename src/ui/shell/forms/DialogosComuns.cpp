#include "ui/shell/forms/DialogosComuns.h"

#include "core/base/Contexto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelpo::ui::shell {

TFormModeloDialog::TFormModeloDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  auto* layout = new QVBoxLayout(this);
  lblMensagem = new QLabel(this);
  lblMensagem->setWordWrap(true);
  layout->addWidget(lblMensagem, 1);
  grupo = new QButtonGroup(this);
  auto* botoes = new QHBoxLayout;
  btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
  btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  botoes->addStretch();
  botoes->addWidget(btnConfirmar);
  botoes->addWidget(btnCancelar);
  layout->addLayout(botoes);
  connect(btnConfirmar, &QPushButton::clicked, this, [this] {
    if (selecionada() < 0)
      core::mostrarMensagem(QStringLiteral("Nenhuma opção selecionada!"), QStringLiteral("Atenção"));
    accept();
  });
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormModeloDialog::adicionarOpcoes(const QStringList& opcoes, int selecionadaInicial) {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  for (int i = 0; i < opcoes.size(); ++i) {
    auto* r = new QRadioButton(opcoes[i], this);
    grupo->addButton(r, i);
    layout->insertWidget(1 + i, r);
    if (i == selecionadaInicial) r->setChecked(true);
  }
}

int TFormModeloDialog::selecionada() const {
  return grupo->checkedId();
}

int CustomMsgBox(const QString& titulo, const QString& mensagem, const QStringList& opcoes, int indice,
                 bool mostrarCancelar) {
  TFormModeloDialog d;
  d.setWindowTitle(titulo);
  d.lblMensagem->setText(mensagem);
  if (!opcoes.isEmpty()) d.adicionarOpcoes(opcoes, indice);
  d.btnCancelar->setVisible(mostrarCancelar);
  d.exec();
  return d.selecionada();
}

int TFormSelecionarUmRegistro::alturaPara(int linhas) {
  return std::clamp(17 * linhas + 135, 180, 270);
}

TFormSelecionarUmRegistro::TFormSelecionarUmRegistro(db::DataSet& consulta, const QStringList& campos,
                                                     const QStringList& titulos,
                                                     const std::vector<int>& larguras, QWidget* parent)
    : QDialog(parent), consulta_(consulta) {
  setWindowTitle(QStringLiteral("Selecione um registro"));
  auto* layout = new QVBoxLayout(this);
  grade = new QTableWidget(this);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->verticalHeader()->hide();
  layout->addWidget(grade, 1);
  btnSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
  auto* barra = new QHBoxLayout;
  barra->addStretch();
  barra->addWidget(btnSelecionar);
  layout->addLayout(barra);

  grade->setColumnCount(int(campos.size()));
  const QFontMetrics metricas(grade->font());
  std::vector<int> largurasFinais;
  for (int i = 0; i < campos.size(); ++i) {
    grade->setHorizontalHeaderItem(i, new QTableWidgetItem(i < titulos.size() ? titulos[i] : campos[i]));
    int largura = metricas.horizontalAdvance(campos[i]) + 5;
    if (size_t(i) < larguras.size()) largura = std::max(largura, larguras[size_t(i)]);
    largurasFinais.push_back(largura);
  }
  const int atual = consulta.RecNo();
  grade->setRowCount(consulta.RecordCount());
  int linha = 0;
  for (consulta.First(); !consulta.Eof(); consulta.Next(), ++linha)
    for (int i = 0; i < campos.size(); ++i)
      grade->setItem(linha, i, new QTableWidgetItem(consulta.FieldByName(campos[i]).DisplayText()));
  if (atual > 0) consulta.SetRecNo(atual);
  resize(600, alturaPara(consulta.RecordCount()));
  if (!largurasFinais.empty()) {
    int antes = 0;
    for (size_t i = 0; i + 1 < largurasFinais.size(); ++i) antes += largurasFinais[i];
    const int resto = grade->viewport()->width() - antes - 30;
    if (largurasFinais.back() < resto) largurasFinais.back() = resto;
  }
  for (int i = 0; i < int(largurasFinais.size()); ++i) grade->setColumnWidth(i, largurasFinais[size_t(i)]);
  if (atual > 0) grade->selectRow(atual - 1);
  const auto escolher = [this] {
    const int r = grade->currentRow();
    if (r >= 0) consulta_.SetRecNo(r + 1);
    accept();
  };
  btnSelecionar->setDefault(true);  // Enter in the grid chooses too
  connect(btnSelecionar, &QPushButton::clicked, this, escolher);
  connect(grade, &QTableWidget::cellDoubleClicked, this, escolher);
}

void selecionaUmRegistro(db::DataSet& consulta, const QStringList& campos, const QStringList& titulos,
                         const std::vector<int>& larguras) {
  TFormSelecionarUmRegistro picker(consulta, campos, titulos, larguras);
  picker.exec();
}

}  // namespace kelpo::ui::shell
