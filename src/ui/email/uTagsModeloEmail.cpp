#include "ui/email/uTagsModeloEmail.h"

#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"

namespace kelpo::ui {

namespace {

QStringList tagsDoTexto(const QString& texto) {
  QStringList tags;
  qsizetype abertura = -1;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] == u'<') {
      abertura = i;
    } else if (texto[i] == u'>' && abertura >= 0) {
      const QString tag = texto.mid(abertura + 1, i - abertura - 1);
      if (!tags.contains(tag)) tags << tag;
      abertura = -1;
    }
  }
  return tags;
}

bool colunaSecreta(const QString& tabela, const QString& coluna) {
  if (coluna == u"senha" || coluna == u"portal_senha") return true;
  const auto dic = core::dicionarioPublicado();
  const core::TTabela* t = dic ? dic->getTabela(tabela) : nullptr;
  const core::TCampo* c = t ? t->getCampo(coluna) : nullptr;
  return c && c->isSegredo();
}

rtl::TDateTime agoraServidor() {
  try {
    return core::getConnection().ServerTime();
  } catch (const std::exception&) {
    return rtl::Now();
  }
}

}  // namespace

void TTagsModeloEmail::adicionarAlias(const QString& tabela, const QString& alias) {
  aliases_.insert(tabela.toLower(), alias.toLower());
}

void TTagsModeloEmail::adicionarTratamentoCamposNull(const QString& tabela, const QString& valor) {
  nulos_.insert(tabela, valor);
}

void TTagsModeloEmail::adicionarValoresTag(const QString& coluna,
                                           const QList<QPair<QString, QString>>& codigosNomes) {
  valoresTag_.append({coluna, codigosNomes});
}

bool TTagsModeloEmail::valorCampo(const QString& tabela, const QString& coluna, const db::DataSet& ds,
                                  QString& valor) const {
  const QString nome = (aliases_.value(tabela.toLower()) + coluna).left(30);
  if (const db::Field* f = ds.FindField(nome)) {
    if (colunaSecreta(tabela, coluna)) {
      valor.clear();
      return true;
    }
    if (!f->IsNull() && f->DataType() == rtl::Variant::Type::DateTime &&
        int(f->AsDateTime().dayNumber()) == 0 && f->AsDateTime().dayNumber() > 0)
      valor = rtl::FormatDateTime(u"hh':'nn", f->AsDateTime());
    else
      valor = f->AsString();
    for (const auto& [colunaLista, itens] : valoresTag_) {
      if (colunaLista.compare(nome, Qt::CaseInsensitive) != 0) continue;
      QString descricao;
      for (const auto& [codigo, nomeItem] : itens)
        if (codigo.trimmed() == valor.trimmed()) {
          descricao = nomeItem;
          break;
        }
      valor = descricao;
      break;
    }
    return true;
  }
  static const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  const core::TCompetencia* c = core::contextoAtual().competenciaFolha;
  const int mes = c ? c->getMes() : 0;
  if (nome.compare(u"dataAtual", Qt::CaseInsensitive) == 0)
    valor = rtl::FormatDateTime(u"dd'/'mm'/'yyyy", agoraServidor());
  else if (nome.compare(u"horaAtual", Qt::CaseInsensitive) == 0)
    valor = rtl::FormatDateTime(u"hh':'nn", agoraServidor());
  else if (nome.compare(u"anoCompetencia", Qt::CaseInsensitive) == 0)
    valor = QString::number(c ? c->getAno() : 0);
  else if (nome.compare(u"mesCompetenciaNumero", Qt::CaseInsensitive) == 0)
    valor = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
  else if (nome.compare(u"mesCompetenciaExtenso", Qt::CaseInsensitive) == 0)
    valor = mes >= 1 && mes <= 12 ? QString::fromUtf8(kMeses[mes - 1]) : QString();
  else
    return false;
  return true;
}

QString TTagsModeloEmail::getTexto(const QString& textoTag, const db::DataSet& dataset) const {
  QString texto = textoTag;
  for (int passo = 0; passo < 2; ++passo) {
    for (const QString& tag : tagsDoTexto(texto)) {
      const qsizetype ponto = tag.indexOf(u'.');
      const QString tabela = ponto < 0 ? QString() : tag.left(ponto).toLower();
      const QString coluna = (ponto < 0 ? tag : tag.mid(ponto + 1)).toLower();
      QString valor;
      if (!valorCampo(tabela, coluna, dataset, valor)) continue;
      if (valor.trimmed().isEmpty()) valor = nulos_.value(tabela);
      texto = texto.replace(u'<' + tag + u'>', valor).trimmed();
    }
  }
  return texto;
}

}  // namespace kelpo::ui
