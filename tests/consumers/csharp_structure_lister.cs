// Lists what the compiler made of each C# file, for check_structure_csharp.sh:
// for each assembly named (one per source file), its types with their
// nesting and the names their bodies bind, by reflection. The names the
// compiler makes (property accessors, backing fields, closures, local
// functions, operators, constructors, explicit interface implementations)
// are not the user's: a property, event or indexer is listed by its own
// name. Output, tab-separated, one line each:
//   type  ASSEMBLY  OUTER/INNER
//   member  ASSEMBLY  OUTER/INNER  NAME
//   top  ASSEMBLY  NAME        (top-level types, delegates too, and namespace names)
using System;
using System.Collections.Generic;
using System.Reflection;

static class StructureLister
{
    const BindingFlags Declared = BindingFlags.DeclaredOnly | BindingFlags.Public | BindingFlags.NonPublic |
                                  BindingFlags.Instance | BindingFlags.Static;

    static string Plain(string name)
    {
        int tick = name.IndexOf('`');
        return tick < 0 ? name : name.Substring(0, tick);
    }

    static bool Made(string name)
    {
        return name.IndexOf('<') >= 0 || name.IndexOf('.') >= 0;
    }

    static bool IsDelegate(Type type)
    {
        return type.BaseType == typeof(MulticastDelegate);
    }

    static void ListType(string file, Type type, string path)
    {
        Console.WriteLine("type\t" + file + "\t" + path);
        var names = new SortedSet<string>(StringComparer.Ordinal);
        foreach (MethodInfo method in type.GetMethods(Declared))
            if (!method.IsSpecialName && !Made(method.Name) && method.Name != "Finalize")
                names.Add(method.Name);
        foreach (FieldInfo field in type.GetFields(Declared))
            if (!field.IsSpecialName && !Made(field.Name))
                names.Add(field.Name);
        foreach (PropertyInfo property in type.GetProperties(Declared))
            if (!Made(property.Name))
                names.Add(property.Name);
        foreach (EventInfo e in type.GetEvents(Declared))
            if (!Made(e.Name))
                names.Add(e.Name);
        foreach (Type nested in type.GetNestedTypes(BindingFlags.Public | BindingFlags.NonPublic)) {
            if (Made(nested.Name))
                continue;
            names.Add(Plain(nested.Name));
            if (!IsDelegate(nested))
                ListType(file, nested, path + "/" + Plain(nested.Name));
        }
        foreach (string name in names)
            Console.WriteLine("member\t" + file + "\t" + path + "\t" + name);
    }

    static int Main(string[] args)
    {
        foreach (string file in args) {
            Assembly assembly = Assembly.LoadFrom(file);
            var tops = new SortedSet<string>(StringComparer.Ordinal);
            foreach (Type type in assembly.GetTypes()) {
                if (type.DeclaringType != null || Made(type.Name))
                    continue;
                tops.Add(Plain(type.Name));
                if (type.Namespace != null)
                    foreach (string part in type.Namespace.Split('.'))
                        tops.Add(part);
                if (!IsDelegate(type))
                    ListType(file, type, Plain(type.Name));
            }
            foreach (string name in tops)
                Console.WriteLine("top\t" + file + "\t" + name);
        }
        return 0;
    }
}
