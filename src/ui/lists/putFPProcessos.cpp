// The payroll process lists of putFP in extended-combo entries.
#include "core/db/QueryBuilder.h"
#include "core/util/Item.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/folha/FuncoesFolha.h"
#include "ui/lists/putFP.h"
#include "ui/lists/uProcesso.h"

#include <algorithm>
#include <memory>

namespace kelpo::ui {

namespace {

QString data(rtl::TDateTime d) {
  return rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, d);
}

bool flag(const db::DataSet& c, const char* nome) {
  const db::Field* f = c.FindField(QString::fromLatin1(nome));
  return f && f->AsString() == u"1";
}

int imagemProcesso(const db::DataSet& c) {
  if (flag(c, "bloqueado") || flag(c, "fechado")) return IMG_PROCESSO_FECHADO;
  if (flag(c, "alterado")) return IMG_PROCESSO_ALTERADO;
  if (flag(c, "calculado")) return IMG_PROCESSO_CALCULADO;
  return IMG_PROCESSO_ABERTO;
}

// One row of the report list, read whole so that it can be sorted.
struct Linha {
  std::shared_ptr<TProcesso> processo;
  int imagem;
  QString tipoFolha;
  QString ordem;
  double dataReferencia;
  QString equivalente() const {
    if (processo->processo == u"fol" && tipoFolha == u"S") return QStringLiteral("sem");
    if (processo->processo == u"fol" && tipoFolha == u"Q") return QStringLiteral("qui");
    return processo->processo;
  }
};

struct Grupo {
  QString processo;
  double dataReferencia = -1e9;
  int idGrupoPagamento = 0;
  QString tipoFolhaComplementar;
  QString ordem;
  rtl::TDateTime inicio, fim;
};

bool iniciaGrupo(const Linha& l, const Grupo& g, bool agrupar) {
  bool novo = l.equivalente() != g.processo || (!agrupar && l.dataReferencia != g.dataReferencia);
  if (!novo) novo = l.processo->idGrupoPagamento == g.idGrupoPagamento;
  if (l.processo->processo.toLower() == u"cfo")
    novo = novo || l.processo->tipoFolhaComplementar != g.tipoFolhaComplementar || l.ordem != g.ordem;
  return novo;
}

}  // namespace

void putProcessosEx(TComboEx& cmbProcessos, db::DataSet& consulta, bool grupoEspecifico) {
  for (; !consulta.Eof(); consulta.Next()) {
    auto p = std::make_shared<TProcesso>(consulta);
    const QString inicio = textoInicio(p->dataInicio, p->dataFim);
    const QString texto = grupoEspecifico ? QStringLiteral("%1 : %2 a %3 - Pagto.: %4")
                                                .arg(p->getDescricaoProcesso(), inicio, data(p->dataFim),
                                                     mesPagamento(p->dataPagamento))
                                          : QStringLiteral("%1 - %2 : %3 a %4 - Pagto.: %5")
                                                .arg(p->nomeGrupo, p->getDescricaoProcesso(), inicio,
                                                     data(p->dataFim), mesPagamento(p->dataPagamento));
    cmbProcessos.itens.push_back({texto, imagemProcesso(consulta), 0, p});
  }
  if (cmbProcessos.itens.size() == 1) cmbProcessos.itemIndex = 0;
}

void putProcessosRelatoriosEx(TComboEx& cmbProcessos, db::DataSet& consulta, bool agruparProcRegTribDif) {
  std::vector<Linha> linhas;
  for (consulta.First(); !consulta.Eof(); consulta.Next()) {
    const db::Field* tipoFolha = consulta.FindField(QStringLiteral("tipoFolha"));
    const db::Field* ordem = consulta.FindField(QStringLiteral("ordem"));
    linhas.push_back({std::make_shared<TProcesso>(consulta), imagemProcesso(consulta),
                      tipoFolha ? tipoFolha->AsString() : QString(), ordem ? ordem->AsString() : QString(),
                      consulta.FieldByName(QStringLiteral("dataReferencia")).AsDateTime().dayNumber()});
  }
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
    const TProcesso &pa = *a.processo, &pb = *b.processo;
    if (pa.processo != pb.processo) return pa.processo < pb.processo;
    if (pa.dataInicio.dayNumber() != pb.dataInicio.dayNumber())
      return pa.dataInicio.dayNumber() > pb.dataInicio.dayNumber();
    if (pa.tipoFolhaComplementar != pb.tipoFolhaComplementar)
      return pa.tipoFolhaComplementar < pb.tipoFolhaComplementar;
    if (a.ordem != b.ordem) return a.ordem < b.ordem;
    if (a.dataReferencia != b.dataReferencia) return a.dataReferencia < b.dataReferencia;
    return pa.nomeGrupo < pb.nomeGrupo;
  });

  Grupo grupo;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const Linha& l = linhas[i];
    const TProcesso& p = *l.processo;
    const bool abriu = iniciaGrupo(l, grupo, agruparProcRegTribDif);
    if (abriu) {
      grupo = {l.equivalente(), l.dataReferencia, p.idGrupoPagamento, p.tipoFolhaComplementar,
               l.ordem,         p.dataInicio,     p.dataFim};
      const QString texto =
          agruparProcRegTribDif
              ? QStringLiteral("%1 : %2 a %3")
                    .arg(p.getDescricaoProcesso(), textoInicio(grupo.inicio, grupo.fim), data(grupo.fim))
              : QStringLiteral("%1 : %2 a %3 - Pagto.: %4")
                    .arg(p.getDescricaoProcesso(), textoInicio(grupo.inicio, grupo.fim), data(grupo.fim),
                         mesPagamento(p.dataPagamento));
      cmbProcessos.itens.push_back(
          {texto, IMG_PROCESSO_GRUPO, 0,
           std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>(p.processo, QString()))});
    }
    TItemComboEx item{QStringLiteral("%1 - %2 : %3 a %4 - Pagto.: %5")
                          .arg(p.getDescricaoProcesso(), p.nomeGrupo, textoInicio(p.dataInicio, p.dataFim),
                               data(p.dataFim), mesPagamento(p.dataPagamento)),
                      l.imagem, 1, l.processo};
    const bool proximaNova =
        i + 1 >= linhas.size() || iniciaGrupo(linhas[i + 1], grupo, agruparProcRegTribDif);
    if (abriu && proximaNova) {
      cmbProcessos.itens.pop_back();
      item.indentacao = 0;
    }
    cmbProcessos.itens.push_back(std::move(item));
  }
  if (cmbProcessos.itens.size() == 1) cmbProcessos.itemIndex = 0;
}

}  // namespace kelpo::ui

namespace kelpo::ui {

namespace {
// The process codes as the quoted list the process query reads.
QString listaCitada(const QStringList& processamento) {
  QStringList citados;
  for (const QString& p : processamento)
    citados << QLatin1Char('\'') + p.left(3).replace(QStringLiteral("'"), QStringLiteral("''")) +
                   QLatin1Char('\'');
  return citados.join(QLatin1Char(','));
}

void processosDaCompetencia(TComboEx& cmb, int idGrupo, unsigned estado, const QStringList& processamento) {
  auto q = folha::consultaProcessos(estado, idGrupo, listaCitada(processamento), -1, false, false);
  putProcessosEx(cmb, *q, idGrupo != -1);
}
}  // namespace

void putProcessos(TComboEx& cmbProcessos, int idGrupo) {
  processosDaCompetencia(cmbProcessos, idGrupo, 0, {});
}
void putProcessosAbertos(TComboEx& cmbProcessos, int idGrupo) {
  processosDaCompetencia(cmbProcessos, idGrupo, pAberto, {});
}
void putProcessosEspecificos(TComboEx& cmbProcessos, int idGrupo, const QStringList& processamento) {
  processosDaCompetencia(cmbProcessos, idGrupo, 0, processamento);
}
void putProcessosEspecificosCalculados(TComboEx& cmbProcessos, int idGrupo,
                                       const QStringList& processamento) {
  processosDaCompetencia(cmbProcessos, idGrupo, pCalculado, processamento);
}

void putProcessosRelatorios(TComboEx& cmbProcessos, const QStringList& processamento, int idCompetencia,
                            bool lTratarMesAnoPagamento, unsigned estado, bool DARFPISSelecionado) {
  bool agrupar = false;
  {
    core::TQueryBuilder b(QStringLiteral("fp_parametros_gerais"), QStringLiteral("f"), false);
    b.setFields(QStringLiteral("f.agruparProcRegTribDif"));
    auto q = b.CreateQuery();
    agrupar = !q->IsEmpty() && q->Fields(0).AsString() == u"1";
  }
  auto q = folha::consultaProcessos(estado, -1, listaCitada(processamento), idCompetencia,
                                    lTratarMesAnoPagamento, DARFPISSelecionado);
  putProcessosRelatoriosEx(cmbProcessos, *q, agrupar);
}

}  // namespace kelpo::ui
