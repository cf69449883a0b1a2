#include "ui/history/forms/FrmReplicacaoDadosHistoricos.h"

#include "core/base/Ocorrencias.h"
#include "core/db/uConnection.h"
#include "core/util/uProcesso.h"
#include "platform/db/Query.h"
#include "ui/forms/FrmOcorrencias.h"
#include "ui/lists/putGeral.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

enum Papel { rId = Qt::UserRole, rProcesso, rMes, rAno };

Qt::CheckState estado(const QTreeWidgetItem* no) {
  return no->checkState(0);
}

bool selecionado(const QTreeWidgetItem* no) {
  return estado(no) != Qt::Unchecked;
}

void definirRamo(QTreeWidgetItem* no, Qt::CheckState e) {
  no->setCheckState(0, e);
  for (int i = 0; i < no->childCount(); ++i) definirRamo(no->child(i), e);
}

// A parent's state follows its children, then its own parent's follows it.
void derivar(QTreeWidgetItem* no) {
  for (; no; no = no->parent()) {
    if (no->childCount() == 0) continue;
    bool algumMarcado = false, algumDesmarcado = false, parcial = false;
    for (int i = 0; i < no->childCount(); ++i) {
      const Qt::CheckState e = estado(no->child(i));
      parcial |= e == Qt::PartiallyChecked;
      algumMarcado |= e == Qt::Checked;
      algumDesmarcado |= e == Qt::Unchecked;
    }
    no->setCheckState(0, parcial || (algumMarcado && algumDesmarcado) ? Qt::PartiallyChecked
                         : algumMarcado                               ? Qt::Checked
                                                                      : Qt::Unchecked);
  }
}

template <class F>
void paraCada(QTreeWidget* tree, F f) {
  QList<QTreeWidgetItem*> pendentes;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) pendentes << tree->topLevelItem(i);
  while (!pendentes.isEmpty()) {
    QTreeWidgetItem* no = pendentes.takeFirst();
    f(no);
    for (int i = 0; i < no->childCount(); ++i) pendentes << no->child(i);
  }
}

}  // namespace

TFormReplicacaoDadosHistoricos::TFormReplicacaoDadosHistoricos(QWidget* parent) : TFormModeloDados(parent) {
  using widgets::makeControl;
  ControleAcesso1->PontoPrincipal = QStringLiteral("replicacao_historicos");
  SetCaption(QStringLiteral("Replicar dados históricos"));
  auto* layout = new QVBoxLayout(client());
  GroupBox1 = makeControl<QGroupBox>(QStringLiteral("GroupBox1"), client());
  layout->addWidget(GroupBox1);
  auto* grupo = new QVBoxLayout(GroupBox1);
  lblAtencao = makeControl<QLabel>(QStringLiteral("lblAtencao"), GroupBox1, QStringLiteral("Atenção"));
  QFont negrito = lblAtencao->font();
  negrito.setBold(true);
  lblAtencao->setFont(negrito);
  lblAviso = makeControl<QLabel>(
      QStringLiteral("lblAviso"), GroupBox1,
      QStringLiteral(
          "Cuidado! A alteração dos dados históricos é irreversível e pode gerar informações indesejadas."));
  lblAviso->setWordWrap(true);
  QPalette vermelho = lblAviso->palette();
  vermelho.setColor(QPalette::WindowText, Qt::red);
  lblAviso->setPalette(vermelho);
  ckhTodasComp = makeControl<QCheckBox>(QStringLiteral("ckhTodasComp"), GroupBox1,
                                        QStringLiteral("Mostrar todas as competências históricas"));
  tvwCompetencias = makeControl<QTreeWidget>(QStringLiteral("tvwCompetencias"), GroupBox1);
  tvwCompetencias->setHeaderHidden(true);
  tvwCompetencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
  chkMarcarTodos =
      makeControl<QCheckBox>(QStringLiteral("chkMarcarTodos"), GroupBox1, QStringLiteral("Marcar todos"));
  for (QWidget* w : {static_cast<QWidget*>(lblAtencao), static_cast<QWidget*>(lblAviso),
                     static_cast<QWidget*>(ckhTodasComp), static_cast<QWidget*>(tvwCompetencias),
                     static_cast<QWidget*>(chkMarcarTodos)})
    grupo->addWidget(w);
  putMeses(meses);

  connect(tvwCompetencias, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { alternar(no); });
  tvwCompetencias->installEventFilter(this);
  // Only the user's clicks act on the tree; the box also follows the tree.
  connect(chkMarcarTodos, &QCheckBox::clicked, this, [this](bool marcar) { marcarTodos(marcar); });
  connect(ckhTodasComp, &QCheckBox::clicked, this, [this] {
    chkMarcarTodos->setChecked(false);
    montarArvore();
  });
}

void TFormReplicacaoDadosHistoricos::setidCompetenciaSel(int idCompetencia, int mes, int ano,
                                                         const QString& processo) {
  fIdCompetenciaSel = idCompetencia;
  fMesSel = mes;
  fAnoSel = ano;
  fProcessoSel = processo;
}

void TFormReplicacaoDadosHistoricos::FormShow() {
  TFormModeloDados::FormShow();
  montarArvore();
}

void TFormReplicacaoDadosHistoricos::montarArvore() {
  tvwCompetencias->clear();
  db::Connection& c = core::getConnection();
  db::Query competencias(c);
  QString sql = QStringLiteral(
      "select c.mes, c.ano, c.id from hist_hierarquias hh"
      " left join competencias c on c.mes = hh.hist_mes and c.ano = hh.hist_ano"
      " where c.id not in (select idcompetencia from fp_processos where fechado = '0'"
      " and idcompetencia is not null)");
  if (!ckhTodasComp->isChecked()) {
    sql += QStringLiteral(" and ((c.mes >= :mes and c.ano >= :ano) or (c.ano > :ano))");
    competencias.Parameters().set(QStringLiteral("mes"), fMesSel).set(QStringLiteral("ano"), fAnoSel);
  }
  competencias.SetSQL(sql + QStringLiteral(" group by c.mes, c.ano, c.id order by c.ano, c.mes"));
  competencias.Open();
  db::Query processos(c);
  processos.SetSQL(
      QStringLiteral("select idcompetencia, processo from fp_processos where fechado = '1'"
                     " group by idcompetencia, processo order by idcompetencia, processo"));
  processos.Open();

  for (; !competencias.Eof(); competencias.Next()) {
    const int id = competencias.FieldByName(QStringLiteral("id")).AsInteger();
    const int mes = competencias.FieldByName(QStringLiteral("mes")).AsInteger();
    const int ano = competencias.FieldByName(QStringLiteral("ano")).AsInteger();
    const bool daSelecionada = id == fIdCompetenciaSel;
    auto* topo = new QTreeWidgetItem(tvwCompetencias);
    topo->setText(0, (mes >= 1 && mes <= meses.Count() ? meses[mes - 1] : QString::number(mes)) + u'/' +
                         QString::number(ano));
    topo->setData(0, rId, id);
    topo->setCheckState(0, daSelecionada ? Qt::Checked : Qt::Unchecked);
    for (processos.First(); !processos.Eof(); processos.Next()) {
      if (processos.FieldByName(QStringLiteral("idcompetencia")).AsInteger() != id) continue;
      const QString processo = processos.FieldByName(QStringLiteral("processo")).AsString().trimmed();
      auto* no = new QTreeWidgetItem(topo);
      no->setText(0, core::getDescricaoProcesso(processo, QString(), QString(), false));
      no->setData(0, rId, id);
      no->setData(0, rProcesso, processo);
      no->setData(0, rMes, mes);
      no->setData(0, rAno, ano);
      no->setCheckState(0, daSelecionada && processo == fProcessoSel ? Qt::Checked : Qt::Unchecked);
    }
    derivar(topo);
    topo->setExpanded(true);
  }
}

void TFormReplicacaoDadosHistoricos::alternar(QTreeWidgetItem* no) {
  if (!no) return;
  definirRamo(no, estado(no) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  derivar(no->parent());
  atualizarMarcarTodos();
}

void TFormReplicacaoDadosHistoricos::marcarTodos(bool marcar) {
  paraCada(tvwCompetencias,
           [&](QTreeWidgetItem* no) { no->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked); });
}

void TFormReplicacaoDadosHistoricos::atualizarMarcarTodos() {
  bool todos = tvwCompetencias->topLevelItemCount() > 0;
  paraCada(tvwCompetencias, [&](QTreeWidgetItem* no) { todos &= selecionado(no); });
  chkMarcarTodos->setChecked(todos);
}

const rtl::TStringList& TFormReplicacaoDadosHistoricos::getListaPeriodos() {
  periodosSelecionados.Clear();
  paraCada(tvwCompetencias, [&](QTreeWidgetItem* no) {
    const QString processo = no->data(0, rProcesso).toString();
    const int mes = no->data(0, rMes).toInt(), ano = no->data(0, rAno).toInt();
    if (estado(no) != Qt::Checked || processo.isEmpty() || mes <= 0 || ano <= 0) return;
    periodosSelecionados.AddObject(QString::number(no->data(0, rId).toInt()),
                                   TPeriodoHist{mes, ano, processo});
  });
  return periodosSelecionados;
}

void TFormReplicacaoDadosHistoricos::btnSalvarClick() {
  bool algum = false;
  paraCada(tvwCompetencias, [&](QTreeWidgetItem* no) { algum |= selecionado(no); });
  if (!algum) {
    const core::TListaOcorrencias erros{{QStringLiteral("Nenhuma competência foi selecionada"), {}}};
    Ocorrencias(&erros, nullptr, nullptr);
    return;
  }
  SetModalResult(widgets::mrOk);
}

bool TFormReplicacaoDadosHistoricos::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvwCompetencias && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      alternar(tvwCompetencias->currentItem());
      return true;
    }
  }
  return TFormModeloDados::eventFilter(watched, event);
}

}  // namespace kelpo::ui
