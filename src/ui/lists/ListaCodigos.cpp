#include "ui/lists/ListaCodigos.h"

#include "core/util/Item.h"

#include <memory>

namespace kelpo::ui {

QString textoLinha(const LinhaCodigo& linha, FormaTexto forma, int posicao) {
  const QString codigo = QString::fromUtf8(linha.codigo);
  const QString nome = QString::fromUtf8(linha.nome);
  switch (forma) {
    case FormaTexto::Nome:
      return nome;
    case FormaTexto::CodigoHifenNome:
      return codigo.isEmpty() ? nome : codigo + u'-' + nome;
    case FormaTexto::PrimeiraNome:
      return posicao == 0 ? nome : codigo + QStringLiteral(" - ") + nome;
    case FormaTexto::CodigoOuVazio:
      return codigo.isEmpty() ? QString() : codigo + QStringLiteral(" - ") + nome;
    case FormaTexto::CodigoNome:
    case FormaTexto::CodigoNomeAmbos:
      return codigo + QStringLiteral(" - ") + nome;
  }
  return nome;
}

void adicionarItem(rtl::TStringList& items, const QString& texto, const QString& codigo,
                   const QString& nome) {
  items.AddObject(texto, std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>(codigo, nome)));
}

void adicionarLinhas(rtl::TStringList& items, std::span<const LinhaCodigo> tabela, FormaTexto forma,
                     const std::function<bool(const QString& codigo)>& aceita) {
  for (int i = 0; i < int(tabela.size()); ++i) {
    const LinhaCodigo& linha = tabela[i];
    const QString codigo = QString::fromUtf8(linha.codigo);
    if (aceita && !aceita(codigo)) continue;
    const QString texto = textoLinha(linha, forma, i);
    adicionarItem(items, texto, codigo,
                  forma == FormaTexto::CodigoNomeAmbos ? texto : QString::fromUtf8(linha.nome));
  }
}

void adicionarBranco(rtl::TStringList& items) {
  adicionarItem(items, QString(), QString(), QString());
}

void adicionarNenhum(rtl::TStringList& items) {
  adicionarItem(items, QStringLiteral("Nenhum"), QString(), QStringLiteral("Nenhum"));
}

void adicionarTodos(rtl::TStringList& items) {
  adicionarItem(items, QStringLiteral("Todos"), QString(), QString());
}

void adicionarTodasSemObjeto(rtl::TStringList& items) {
  items.Add(QStringLiteral("- Todas -"));
}

}  // namespace kelpo::ui
