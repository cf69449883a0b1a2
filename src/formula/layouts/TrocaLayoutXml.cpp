#include "formula/layouts/TrocaLayoutXml.h"

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>
#include <memory>

namespace kelpo::formula {

namespace {

const core::TTabela& tabela(const char* nome) {
  const auto dicionario = core::dicionarioPublicado();
  const core::TTabela* t = dicionario ? dicionario->getTabela(QString::fromLatin1(nome)) : nullptr;
  if (!t)
    throw rtl::Exception(QStringLiteral("Tabela/view \"%1\" inexistente.").arg(QString::fromLatin1(nome)));
  return *t;
}

bool textoLongo(const core::TCampo& c) {
  return c.getTipo() == core::tcText || c.getTipo() == core::tcLongText;
}

// ---- writing ---------------------------------------------------------------

QString textoDaColuna(const rtl::Variant& v) {
  if (v.type() == rtl::Variant::Type::Integer) return QString::number(v.toInt64());
  return v.toString();
}

void escreverLinhas(QXmlStreamWriter& xml, const QString& texto) {
  QString peca;
  for (QChar c : texto) {
    if (c == u'\r') {
      if (!peca.isEmpty()) xml.writeTextElement(QStringLiteral("line"), peca);
      peca.clear();
    } else {
      peca += c;
    }
  }
  if (!peca.isEmpty()) xml.writeTextElement(QStringLiteral("line"), peca);
}

// The element of one row: attributes in the dictionary's order, then the
// long texts; `antes` writes attributes that come first.
void escreverLinha(QXmlStreamWriter& xml, const core::TTabela& t, const db::ResultSet& rs, size_t i,
                   const std::function<void()>& antes = {}) {
  QHash<QString, int> indice;
  for (size_t c = 0; c < rs.columns.size(); ++c) indice.insert(rs.columns[c].name.toLower(), int(c));
  if (antes) antes();
  for (const core::TCampo* c : t.getCampos()) {
    const int k = indice.value(c->getNome(true), -1);
    if (k < 0 || textoLongo(*c)) continue;
    const rtl::Variant& v = rs.rows[i][size_t(k)];
    if (!v.isNull()) xml.writeAttribute(c->getNome(true), textoDaColuna(v));
  }
  for (const core::TCampo* c : t.getCampos()) {
    const int k = indice.value(c->getNome(true), -1);
    if (k < 0 || !textoLongo(*c) || rs.rows[i][size_t(k)].isNull()) continue;
    xml.writeStartElement(QStringLiteral("formulas"));
    xml.writeStartElement(c->getNome(true));
    escreverLinhas(xml, rs.rows[i][size_t(k)].toString());
    xml.writeEndElement();
    xml.writeEndElement();
  }
}

void escreverGrupo(QXmlStreamWriter& xml, const char* grupo, const char* elemento, const char* nomeTabela,
                   const db::ResultSet& rs) {
  if (rs.rows.empty()) return;
  xml.writeStartElement(QString::fromLatin1(grupo));
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    xml.writeStartElement(QString::fromLatin1(elemento));
    escreverLinha(xml, tabela(nomeTabela), rs, i);
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

// ---- reading ---------------------------------------------------------------

struct No {
  QString nome;
  std::vector<std::pair<QString, QString>> atributos;
  std::vector<std::unique_ptr<No>> filhos;
  QString texto;
  const No* filho(const QString& n) const {
    for (const auto& f : filhos)
      if (f->nome == n) return f.get();
    return nullptr;
  }
  const QString* atributo(const QString& n) const {
    for (const auto& a : atributos)
      if (a.first == n) return &a.second;
    return nullptr;
  }
};

std::unique_ptr<No> lerDocumento(const QString& nomeArquivo) {
  QFile f(nomeArquivo);
  if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(f.errorString());
  QXmlStreamReader xml(&f);
  std::unique_ptr<No> raiz;
  std::vector<No*> pilha;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      auto no = std::make_unique<No>();
      no->nome = xml.name().toString();
      for (const QXmlStreamAttribute& a : xml.attributes())
        no->atributos.emplace_back(a.name().toString(), a.value().toString());
      No* p = no.get();
      if (pilha.empty())
        raiz = std::move(no);
      else
        pilha.back()->filhos.push_back(std::move(no));
      pilha.push_back(p);
    } else if (xml.isEndElement()) {
      pilha.pop_back();
    } else if (xml.isCharacters() && !pilha.empty()) {
      pilha.back()->texto += xml.text();
    }
  }
  if (xml.hasError()) throw rtl::Exception(xml.errorString());
  return raiz;
}

rtl::Variant converter(const core::TCampo& c, const QString& texto) {
  if (texto.isEmpty()) return {};
  switch (c.getTipo()) {
    case core::tcInt:
    case core::tcLongInt:
    case core::tcAutoInt:
    case core::tcAutoLongInt: {
      bool ok = false;
      const qlonglong n = texto.toLongLong(&ok);
      if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
      return rtl::Variant(int64_t(n));
    }
    default:
      return rtl::Variant(texto);
  }
}

QString textoDasLinhas(const No& formula) {
  QString t;
  for (const auto& l : formula.filhos)
    if (l->nome == u"line")
      t += (l->texto.trimmed().isEmpty() ? QString() : l->texto) + QStringLiteral("\r\n");
  return t;
}

// The columns of one row read from an element: matching attributes
// converted, `id` and the names in `fora` left out, long texts rebuilt.
std::map<QString, rtl::Variant> colunas(const core::TTabela& t, const No& no, const QStringList& fora) {
  std::map<QString, rtl::Variant> r;
  for (const auto& [nome, valor] : no.atributos) {
    if (nome == u"id" || fora.contains(nome)) continue;
    for (const core::TCampo* c : t.getCampos())
      if (c->getNome(true) == nome && !textoLongo(*c)) r[nome] = converter(*c, valor);
  }
  if (const No* formulas = no.filho(QStringLiteral("formulas")))
    for (const core::TCampo* c : t.getCampos())
      if (textoLongo(*c))
        if (const No* f = formulas->filho(c->getNome(true)))
          r[c->getNome(true)] = rtl::Variant(textoDasLinhas(*f));
  return r;
}

int64_t inserir(db::Connection& conexao, const char* nomeTabela,
                const std::map<QString, rtl::Variant>& valores, bool devolverId) {
  QStringList nomes, marcadores;
  db::Params params;
  int n = 0;
  for (const auto& [nome, valor] : valores) {
    const QString m = QStringLiteral("v%1").arg(n++);
    nomes << db::quoteName(nome);
    marcadores << u':' + m;
    params.set(m, valor);
  }
  const QString sql = QStringLiteral("insert into %1 (%2) values (%3)%4")
                          .arg(QString::fromLatin1(nomeTabela), nomes.join(u','), marcadores.join(u','),
                               devolverId ? QStringLiteral(" returning id") : QString());
  if (!devolverId) {
    conexao.Execute(sql, params);
    return 0;
  }
  return conexao.Query(sql, params).rows.front().front().toInt64();
}

}  // namespace

QString getVersaoLayout() {
  return QStringLiteral("1.0.2");
}

QString ProximoCodigoValido(const QString& codigoArquivo) {
  const db::ResultSet rs =
      core::getConnection().Query(QStringLiteral("select codigo from layouts order by codigo"));
  QStringList codigos;
  for (const db::Row& r : rs.rows) codigos << r.front().toString();
  if (!codigos.contains(codigoArquivo)) return codigoArquivo;
  int numero = int(codigos.size()) + 1;
  for (int i = 0; i < codigos.size(); ++i) {
    if (codigos[i] != QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'))) {
      numero = i + 1;
      break;
    }
  }
  return QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
}

void TExportaLayout::execute(const QString& nomeArquivo) {
  if (QFileInfo::exists(nomeArquivo) &&
      core::perguntar(QStringLiteral("Arquivo %1 já existe!\rDeseja sobrescrevê-lo ?").arg(nomeArquivo),
                      QStringLiteral("Confirmação"), core::TResposta::Nao) != core::TResposta::Sim)
    return;
  try {
    db::Connection& c = core::getConnection();
    const db::ResultSet layout =
        c.Query(QStringLiteral("select * from layouts where codigo = :c"), {{"c", codigo_}});
    if (layout.rows.empty()) throw rtl::Exception(QStringLiteral("Layout não encontrado!"));
    QSaveFile arquivo(nomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly)) throw rtl::Exception(arquivo.errorString());
    QXmlStreamWriter xml(&arquivo);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("kelpo"));
    xml.writeStartElement(QStringLiteral("layout"));
    escreverLinha(xml, tabela("layouts"), layout, 0,
                  [&] { xml.writeAttribute(QStringLiteral("versao"), getVersaoLayout()); });
    xml.writeStartElement(QStringLiteral("registros"));
    const db::ResultSet registros =
        c.Query(QStringLiteral("select * from layouts_registros where codlayout = :c order by ordem, id"),
                {{"c", codigo_}});
    int colunaId = 0;
    for (size_t k = 0; k < registros.columns.size(); ++k)
      if (registros.columns[k].name.toLower() == u"id") colunaId = int(k);
    for (size_t i = 0; i < registros.rows.size(); ++i) {
      const db::Params id{{"id", registros.rows[i][size_t(colunaId)]}};
      xml.writeStartElement(QStringLiteral("registro"));
      escreverLinha(xml, tabela("layouts_registros"), registros, i);
      escreverGrupo(
          xml, "campos", "campo", "layouts_campos",
          c.Query(QStringLiteral("select * from layouts_campos where idregistro = :id order by ordem, id"),
                  id));
      escreverGrupo(
          xml, "ordens", "ordem", "layouts_registros_ordem",
          c.Query(QStringLiteral("select * from layouts_registros_ordem where idregistro = :id order by id"),
                  id));
      escreverGrupo(xml, "quebras", "quebra", "layouts_registros_quebras",
                    c.Query(QStringLiteral(
                                "select * from layouts_registros_quebras where idregistro = :id order by id"),
                            id));
      xml.writeEndElement();
    }
    xml.writeEndDocument();
    if (xml.hasError() || !arquivo.commit()) throw rtl::Exception(arquivo.errorString());
  } catch (const std::exception&) {
    throw rtl::Exception(
        QStringLiteral("Não foi possível criar o arquivo  '%1'! Verifique.").arg(nomeArquivo));
  }
  core::mostrarMensagem(
      QFileInfo::exists(nomeArquivo)
          ? QStringLiteral("Exportação do arquivo %1\rconcluída com sucesso!").arg(nomeArquivo)
          : QStringLiteral("Nenhum arquivo gerado!"),
      QStringLiteral("Aviso"));
}

QString TImportarLayout::execute(const QString& nomeArquivo) {
  if (!QFileInfo::exists(nomeArquivo)) {
    core::mostrarMensagem(QStringLiteral("Arquivo %1 não existe!").arg(nomeArquivo), QStringLiteral("Aviso"));
    return {};
  }
  if (core::perguntar(QStringLiteral("Confirma importar este arquivo?"), QStringLiteral("Confirmação"),
                      core::TResposta::Sim) != core::TResposta::Sim)
    return {};
  db::Connection& c = core::getConnection();
  const bool propria = !c.InTransaction();
  std::unique_ptr<db::Savepoint> ponto;
  QString codigo;
  try {
    const std::unique_ptr<No> raiz = lerDocumento(nomeArquivo);
    const No* layout = raiz && raiz->nome == u"kelpo" ? raiz->filho(QStringLiteral("layout")) : nullptr;
    const QString* versao = layout ? layout->atributo(QStringLiteral("versao")) : nullptr;
    if (!versao || *versao != getVersaoLayout())
      throw rtl::Exception(QStringLiteral("Layout na versão incorreta!"));
    if (propria)
      c.BeginTrans();
    else
      ponto = std::make_unique<db::Savepoint>(c);

    const QString* codigoArquivo = layout->atributo(QStringLiteral("codigo"));
    codigo = ProximoCodigoValido(codigoArquivo ? *codigoArquivo : QString());
    auto linhaLayout = colunas(tabela("layouts"), *layout, {});
    linhaLayout[QStringLiteral("codigo")] = rtl::Variant(codigo);
    inserir(c, "layouts", linhaLayout, false);

    // References to records are resolved once every record is stored, so a
    // total may count a record that comes later in the file.
    QHash<QString, int64_t> deParaRegistros;
    struct Referencia {
      const char* tabela;
      const char* coluna;
      int64_t id;
      QString anterior;
    };
    std::vector<Referencia> referencias;
    if (const No* registros = layout->filho(QStringLiteral("registros"))) {
      for (const auto& registro : registros->filhos) {
        auto linha = colunas(tabela("layouts_registros"), *registro, {QStringLiteral("quebra_idregistro")});
        linha[QStringLiteral("codlayout")] = rtl::Variant(codigo);
        const int64_t id = inserir(c, "layouts_registros", linha, true);
        if (const QString* anterior = registro->atributo(QStringLiteral("id")))
          deParaRegistros.insert(*anterior, id);
        if (const QString* pai = registro->atributo(QStringLiteral("quebra_idregistro")))
          referencias.push_back({"layouts_registros", "quebra_idregistro", id, *pai});
        if (const No* campos = registro->filho(QStringLiteral("campos")))
          for (const auto& campo : campos->filhos) {
            auto lc = colunas(tabela("layouts_campos"), *campo, {QStringLiteral("idregistrototalizar")});
            lc[QStringLiteral("idregistro")] = rtl::Variant(id);
            const int64_t idCampo = inserir(c, "layouts_campos", lc, true);
            if (const QString* total = campo->atributo(QStringLiteral("idregistrototalizar")))
              referencias.push_back({"layouts_campos", "idregistrototalizar", idCampo, *total});
          }
        for (const auto& [grupo, nomeTabela] : {std::pair{"ordens", "layouts_registros_ordem"},
                                                std::pair{"quebras", "layouts_registros_quebras"}})
          if (const No* g = registro->filho(QString::fromLatin1(grupo)))
            for (const auto& item : g->filhos) {
              auto li = colunas(tabela(nomeTabela), *item, {});
              li[QStringLiteral("idregistro")] = rtl::Variant(id);
              inserir(c, nomeTabela, li, false);
            }
      }
    }
    for (const Referencia& r : referencias)
      if (deParaRegistros.contains(r.anterior))
        c.Execute(QStringLiteral("update %1 set %2 = :novo where id = :id")
                      .arg(QString::fromLatin1(r.tabela), QString::fromLatin1(r.coluna)),
                  {{"novo", deParaRegistros.value(r.anterior)}, {"id", r.id}});
    if (propria)
      c.CommitTrans();
    else
      ponto->release();
  } catch (const std::exception& e) {
    if (propria && c.InTransaction())
      c.RollbackTrans();
    else if (ponto)
      ponto->rollback();
    const QString mensagem = QString::fromUtf8(e.what());
    if (mensagem != u"cancelou")
      core::mostrarMensagem(QStringLiteral("Erro na importação do arquivo!\r") + mensagem,
                            QStringLiteral("Aviso"));
    return {};
  }
  core::mostrarMensagem(
      QStringLiteral("Importação do layout concluída com sucesso!\rImportado para o código: ") + codigo,
      QStringLiteral("Aviso"));
  return codigo;
}

}  // namespace kelpo::formula
