#include "ui/audit/uConsultaLog.h"

#include "core/db/FragmentoSql.h"
#include "platform/rtl/DateTime.h"

#include <QLocale>

namespace kelpo::ui {

namespace {

struct TCondicoes {
  QStringList textos;
  db::Params valores;
};

TCondicoes condicoes(const TFiltroLog& filtro, const QString& exceto, const QString& alias) {
  TCondicoes out;
  const QString dataHora = alias + QStringLiteral("datahora");
  out.textos << QStringLiteral("( %1 >= :pDataInicial and %1 < :pDataFinal )").arg(dataHora);
  const QDate fim = filtro.dataFinal.addDays(1);
  out.valores.set(
      QStringLiteral("pDataInicial"),
      rtl::EncodeDate(filtro.dataInicial.year(), filtro.dataInicial.month(), filtro.dataInicial.day()));
  out.valores.set(QStringLiteral("pDataFinal"), rtl::EncodeDate(fim.year(), fim.month(), fim.day()));
  for (const QString& coluna : colunasFacetasLog) {
    if (coluna == exceto) continue;
    const auto it = filtro.facetas.find(coluna);
    if (it == filtro.facetas.end() || it->second.isEmpty()) continue;
    QStringList codigos;
    for (const QString& codigo : it->second) codigos << codigo.toLower();
    const core::TFragmentoSql f =
        core::condicaoEmLista(QStringLiteral("lower(%1%2)").arg(alias, coluna), core::icIn, codigos);
    out.textos << f.texto;
    core::juntarValores(out.valores, f.valores);
  }
  return out;
}

}  // namespace

db::ResultSet consultarFacetasLog(db::Connection& c, const TFiltroLog& filtro, const QString& exceto) {
  const TCondicoes w = condicoes(filtro, exceto, {});
  const QString colunas =
      QStringList(colunasFacetasLog.begin(), colunasFacetasLog.end()).join(QStringLiteral(", "));
  return c.Query(QStringLiteral("select %1 from log_ocorrencias where %2 group by %1 order by versao desc")
                     .arg(colunas, w.textos.join(QStringLiteral(" and "))),
                 w.valores);
}

TPaginaLog consultarOcorrenciasLog(db::Connection& c, const TFiltroLog& filtro, int pagina) {
  TCondicoes w = condicoes(filtro, {}, QStringLiteral("ocr."));
  const QStringList palavras = palavrasChaveLog(filtro.palavraChave);
  for (int i = 0; i < palavras.size(); ++i) {
    // strpos takes the keyword literally: "%" and "_" are plain characters.
    const QString k = QStringLiteral(":pPalavra%1").arg(i);
    QStringList ocr;
    for (const char* col :
         {"usuario", "sistema", "tabela", "operacao", "formulario", "versao", "maquina", "ip", "chave"})
      ocr << QStringLiteral("strpos(lower(ocr.%1), %2) > 0").arg(QLatin1String(col), k);
    w.textos << QStringLiteral(
                    "( %1 or exists (select 1 from log_detalhes odt where odt.idlog = ocr.id and "
                    "( strpos(lower(odt.campo), %2) > 0 or strpos(lower(odt.valorantigo), %2) > 0 or "
                    "strpos(lower(odt.valornovo), %2) > 0 )) )")
                    .arg(ocr.join(QStringLiteral(" or ")), k);
    w.valores.set(k.mid(1), palavras[i].toLower());
  }
  const QString where = w.textos.join(QStringLiteral(" and "));

  TPaginaLog p;
  p.total = c.Query(QStringLiteral("select count(*) from log_ocorrencias ocr where ") + where, w.valores)
                .rows.front()[0]
                .toInt64();
  p.paginas = int((p.total + ENTRADAS_POR_PAGINA_LOG - 1) / ENTRADAS_POR_PAGINA_LOG);
  p.pagina = p.paginas == 0 ? 0 : std::clamp(pagina, 1, p.paginas);
  const int64_t deslocamento = p.pagina <= 1 ? 0 : int64_t(p.pagina - 1) * ENTRADAS_POR_PAGINA_LOG;
  db::Params valores = w.valores;
  valores.set(QStringLiteral("pDeslocamento"), deslocamento);
  valores.set(QStringLiteral("pLimite"), ENTRADAS_POR_PAGINA_LOG);
  p.ocorrencias = c.Query(
      QStringLiteral(
          "select ocr.id, ocr.usuario, ocr.datahora, ocr.operacao, ocr.sistema, ocr.tabela, ocr.chave, "
          "ocr.formulario, ocr.versao, ocr.maquina, ocr.ip from log_ocorrencias ocr where %1 "
          "order by ocr.datahora desc, ocr.id desc limit :pLimite offset :pDeslocamento")
          .arg(where),
      valores);
  if (!p.ocorrencias.rows.empty()) {
    p.primeiro = deslocamento + 1;
    p.ultimo = deslocamento + int64_t(p.ocorrencias.rows.size());
  }
  return p;
}

QStringList palavrasChaveLog(const QString& texto) {
  QStringList out;
  for (const QString& parte : texto.split(QLatin1Char(';')))
    if (!parte.trimmed().isEmpty()) out << parte.trimmed();
  return out;
}

QString palavraChaveRegistro(const QString& chave, const QString& valorCampo) {
  QString texto;
  if (!chave.trimmed().isEmpty()) texto = chave.trimmed() + QLatin1Char(';');
  const QString valor = valorCampo.trimmed();
  if (!valor.isEmpty() && !texto.contains(valor, Qt::CaseInsensitive)) texto += valor + QLatin1Char(';');
  if (texto.endsWith(QLatin1Char(';'))) texto.chop(1);
  return texto;
}

QString descricaoSistemaLog(const QString& sistema) {
  if (sistema.compare(QLatin1String("torvik.torvik"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Torvik.Cad.Básicos");
  return sistema;
}

QString legendaPaginaLog(const TPaginaLog& p, double segundos) {
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  const QString tempo = segundos < 1.0 ? QStringLiteral("menos de 1 segundo")
                                       : br.toString(segundos, 'f', 3) + QStringLiteral(" segundo(s)");
  return QString(23, QLatin1Char(' ')) + QStringLiteral("Página %1: exibindo %2/%3 de %4 página(s) em %5")
                                             .arg(br.toString(p.pagina), br.toString(qlonglong(p.primeiro)),
                                                  br.toString(qlonglong(p.ultimo)), br.toString(p.paginas),
                                                  tempo);
}

}  // namespace kelpo::ui
